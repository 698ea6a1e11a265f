/*
 * Keeps a label in step with the player's coins.
 */
#include "ui/MoneyBar.h"

#include "platform/Log.h"
#include "platform/Text.h"
#include "profile/Player.h"

void MoneyBar::OnEnable() {
  Player::OnResourceChange.Add(this, &MoneyBar::OnResourceChange);
  // Coin changes are not heard while the bar is disabled, so the amount is read again here.
  Refresh();
}

void MoneyBar::OnDisable() { Player::OnResourceChange.Remove(this, &MoneyBar::OnResourceChange); }
void MoneyBar::Start() { Refresh(); }

void MoneyBar::OnResourceChange(Resource resource) {
  if (resource == Resource::Coin) Refresh();
}

void MoneyBar::Refresh() {
  Log::Info("Money bar refresh");
  if (amount) amount->text = Text::ToText(Player::GetCoins());
}
