/*
 * Wires the click to BuyItem and greys the button by price. Subclasses do the selling and must ask
 * CanPay before taking coins.
 */
#include "rewards/ShopButton.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "profile/Player.h"

void ShopButton::Start() {
  button = gameObject().GetComponent<Button>();
  if (button) button->onClick.Add(this, &ShopButton::BuyItem);
  else Log::Warning("Shop item {0} has no button: it cannot be bought", name());
  // OnEnable only subscribes, so the first look is set here, once the button is known.
  CheckUsability(Resource::Coin);
}

// The handler is virtual, so a subclass's override runs on each change.
void ShopButton::OnEnable() { Player::OnResourceChange.Add(this, &ShopButton::CheckUsability); }
void ShopButton::OnDisable() { Player::OnResourceChange.Remove(this, &ShopButton::CheckUsability); }

void ShopButton::OnDestroy() {
  if (button) button->onClick.Remove(this, &ShopButton::BuyItem);
}

void ShopButton::CheckUsability(Resource type) {
  if (type == Resource::Coin && button) button->SetInteractable(Affordable());
}

// A negative price would pay the player for buying, so such a button is never usable.
bool ShopButton::Affordable() const { return cost >= 0 && Player::GetCoins() >= cost; }

bool ShopButton::CanPay() const {
  if (Affordable()) return true;
  // Tells the two refusals apart, since a negative price is a matter of scene data and not of the
  // player's balance.
  if (cost < 0) Log::Warning("Shop item {0} has the negative price {1}: not sold", name(), cost);
  else Log::Warning("Not enough coins for {0}: {1} needed, {2} owned", name(), cost, Player::GetCoins());
  return false;
}
