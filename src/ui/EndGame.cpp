/*
 * Settles the last level's coins and leaves for the menu.
 */
#include "ui/EndGame.h"

#include <string>

#include "core/stuff/Loader.h"
#include "level/LevelManager.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "profile/Player.h"

void EndGame::PayLevelCoins() {
  if (isPaid) return;
  // Set before paying, so a second call returns without adding coins again.
  isPaid = true;
  int picked = 0;
  if (LevelManager::Instance) picked = LevelManager::Instance->levelCoins;
  else Log::Warning("End of game without a level manager: no coins to pay");
  const int coins = picked * kCoinValue;
  // Must precede EndWin, so that the coins are part of what it commits. EndWin runs even when
  // nothing was picked up.
  if (coins > 0) Player::AddResource(Resource::Coin, coins);
  // The game's last level has no next one: its payout, with its chest's prize, ends the win's commit.
  if (LevelManager::Instance) LevelManager::Instance->EndWin();
  if (rewardText) rewardText->text = "+" + std::to_string(coins);
  if (rewardNote)
    rewardNote->text = picked == 0   ? std::string("No coins picked up on this level")
                       : picked == 1 ? std::string("for 1 coin picked up")
                                     : Text::Format("for {0} coins picked up", picked);
}

void EndGame::Exit() {
  // Cleared before the load, so the next scene does not start in play.
  Player::isPlay = false;
  Quorvane::Stuff::Loader::Load(1);
}
