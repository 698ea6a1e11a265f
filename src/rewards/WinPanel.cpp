/*
 * Works out the win reward, lets the player take it plain or multiplied, and pays it before
 * loading the next level. Both choices end in NextLevel, which starts the payout coroutine: a
 * plain press goes there directly, while GetBonus has the roulette choose a slot, whose event
 * reaches ChangeReward and then NextLevel. isChosen bars a second bonus and isPaying a second
 * payout.
 */
#include "rewards/WinPanel.h"

#include <string>

#include "level/GhostRun.h"
#include "level/LevelManager.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "profile/Player.h"
#include "profile/Resource.h"
#include "ui/PopIn.h"

void WinPanel::Start() {
  if (nextLevel) nextLevel->onClick.Add(this, &WinPanel::NextLevel);
  if (adReward) adReward->onClick.Add(this, &WinPanel::GetBonus);
  // Read once as the panel starts: at 10 coins each, 12 level coins offer 120.
  if (LevelManager::Instance) coins = LevelManager::Instance->levelCoins * kCoinValue;
  else Log::Warning("Win panel without a level manager: the reward is 0");
  ShowReward();
  if (newBest) newBest->SetActive(GhostRun::NewBest());
  const int dailyCoins = LevelManager::Instance ? LevelManager::Instance->dailyCoins : 0;
  if (dailyBonus) {
    dailyBonus->gameObject().SetActive(dailyCoins > 0);
    dailyBonus->text = "First finish today: +" + std::to_string(dailyCoins) + " coins";
  }
  if (multiplierBurst) multiplierBurst->gameObject().SetActive(false);
  if (roulette) roulette->SubscribeSpinStop(this, &WinPanel::ChangeReward);
  if (confetti) confetti->Play();
}

// Undoes each subscription made in Start, since those events were given a pointer to this panel.
void WinPanel::OnDestroy() {
  if (nextLevel) nextLevel->onClick.Remove(this, &WinPanel::NextLevel);
  if (adReward) adReward->onClick.Remove(this, &WinPanel::GetBonus);
  if (roulette) roulette->LeaveSpinStop(this, &WinPanel::ChangeReward);
}

void WinPanel::ChangeReward(int number) {
  // The shown reward is multiplied in place: 120 with a 3 becomes 360. isBonus must be set before
  // NextLevel, which reads it to choose the delay.
  coins *= number;
  ShowReward();
  isBonus = true;
  if (multiplierBurst) {
    multiplierBurst->text = "x" + std::to_string(number);
    multiplierBurst->gameObject().SetActive(true);
    StartCoroutine(Swell(&multiplierBurst->gameObject(), {}));
  }
  NextLevel();
}

void WinPanel::GetBonus() {
  if (isChosen) return;
  isChosen = true;
  LockButtons();
  if (roulette) roulette->AdsBonus();
  // A wheel that chose nothing (no slots) must not strand the player: pay the plain reward.
  if (!isPaying) NextLevel();
}

void WinPanel::NextLevel() {
  // Tests isPaying and not isChosen, because on the bonus path isChosen is already true when
  // ChangeReward calls this.
  if (isPaying) return;
  isChosen = true;
  isPaying = true;
  LockButtons();
  StartCoroutine(WaitAndEnd(isBonus ? kResultBeat : 0));
  if (roulette) roulette->StopSpin();
}

void WinPanel::LockButtons() {
  if (nextLevel) nextLevel->SetInteractable(false);
  if (adReward) adReward->SetInteractable(false);
}

void WinPanel::ShowReward() {
  if (coinRewardText) coinRewardText->text = "+" + std::to_string(coins);
}

void WinPanel::CoinBlast() { SendCoins(smallCoins, smallCoins.size(), coinSpawnPoint, coinEndPoint); }

Routine WinPanel::WaitAndEnd(float resultBeat) {
  if (resultBeat > 0) co_await Wait::Seconds(resultBeat);
  CoinBlast();
  // The beat is taken out of the second, so the credit time does not shift: 0 + 1 s for a plain
  // reward, 0.25 + 0.75 s for a bonus.
  co_await Wait::Seconds(1 - resultBeat);
  // The payout and the next level are saved together: a game killed in between must not keep the coins
  // and replay the level for them again, nor lose them.
  const PlayerPrefs::SaveGroup win;
  Player::AddResource(Resource::Coin, coins);
  co_await Wait::Seconds(0.5);
  if (LevelManager::Instance) LevelManager::Instance->NextLevel();
}
