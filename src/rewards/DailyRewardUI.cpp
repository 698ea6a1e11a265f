/*
 * Opens the screen at start when the player record marks a new play day.
 */
#include "rewards/DailyRewardUI.h"

#include "profile/Player.h"

void DailyRewardUI::Start() {
  if (Player::newDay) Open();
}
