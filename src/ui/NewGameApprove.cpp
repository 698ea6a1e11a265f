/*
 * Warns which level will be given up and, once confirmed, resets the level and starts over.
 */
#include "ui/NewGameApprove.h"

#include "core/stuff/Loader.h"
#include "level/LevelManager.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "profile/Player.h"

void NewGameApprove::OnEnable() {
  if (!message) return;
  message->text = Text::Format(
      "Your progress goes back to level 1\n(you have reached level {0}).\nCoins, lives, boosters and balls stay.",
      Player::GetLevel());
}

void NewGameApprove::Confirm() {
  // Logged before SetLevel, while the old level can still be read.
  Log::Info("New game: level {0} progress erased", Player::GetLevel());
  Player::SetLevel(1);
  Player::Sync();
  // The first level opens in its menu, not straight in play.
  Player::isPlay = false;
  if (LevelManager* manager = LevelManager::Instance.Get()) manager->NewGame();
  else Quorvane::Stuff::Loader::Load(1);
}
