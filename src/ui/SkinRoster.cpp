/*
 * Redraws every card from the owned list and the worn skin, keeping no copy of either between
 * calls.
 */
#include "ui/SkinRoster.h"

#include <algorithm>

#include "platform/Text.h"
#include "profile/Player.h"

void SkinRoster::OnEnable() {
  Player::OnSkinChange.Add(this, &SkinRoster::Refresh);
  // Skin changes made while this was disabled were not heard, so the cards are brought up to date
  // here.
  Refresh();
}

void SkinRoster::OnDisable() { Player::OnSkinChange.Remove(this, &SkinRoster::Refresh); }

void SkinRoster::Refresh() {
  const std::vector<int> owned = Player::GetSkins();
  const int wearing = Player::GetSkin();
  for (const Card& card : cards) {
    const bool own = std::find(owned.begin(), owned.end(), card.skin) != owned.end();
    if (card.lock) card.lock->SetActive(!own);
    if (card.worn) card.worn->SetActive(card.skin == wearing);
    if (card.status) card.status->text = own ? (card.skin == wearing ? "WORN" : "OWNED") : Text::ToText(card.cost);
  }
}
