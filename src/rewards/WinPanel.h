#pragma once
// The won-level panel: offers levelCoins x 10 coins, taken as they are or multiplied by the roulette, then
// pays them out with a blast of small coins and loads the next level. Confetti rains over it as it opens.
//
// One won level pays once: the first press of either button locks both, so the reward and the level change
// happen exactly once whatever is pressed after.
//
// A bonus shows its result before the coins fly: the wheel lights the slot that won and its multiplier bursts
// over the panel for a beat, then the blast starts; the credit still comes 1 s after the press.

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "rewards/CoinToBar.h"
#include "rewards/WinRoulette.h"
#include "ui/ConfettiShower.h"

class WinPanel : public Component {
 public:
  Ref<Button> nextLevel;
  Ref<Button> adReward;
  Ref<Label> coinRewardText;
  Ref<WinRoulette> roulette;
  std::vector<Ref<CoinToBar>> smallCoins;
  Ref<GameObject> coinSpawnPoint;
  Ref<GameObject> coinEndPoint;
  // "NEW BEST!", shown when this win was kept as the level's best run.
  Ref<GameObject> newBest;
  // The Daily Run's first finish of the day and its coins, shown only then.
  Ref<Label> dailyBonus;
  // "x3" over the wheel, hidden until a bonus is taken.
  Ref<Label> multiplierBurst;
  Ref<ConfettiShower> confetti;

  // How long the bonus's result is shown before the coins fly.
  static constexpr float kResultBeat = 0.25f;

  void Start() override;
  void OnDestroy() override;

 private:
  void ChangeReward(int number);
  void NextLevel();
  void GetBonus();
  void CoinBlast();
  void LockButtons();
  void ShowReward();
  Routine WaitAndEnd(float resultBeat);

  int coins = 0;
  // Set by the first press of either button.
  bool isChosen = false;
  // Set once the payout has begun.
  bool isPaying = false;
  // Set when a multiplier came in, so the coins wait for its result to be seen.
  bool isBonus = false;
};
