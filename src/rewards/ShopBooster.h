#pragma once
// A buy button that sells a number of booster charges; it can be used as often as the coins last.

#include "profile/Resource.h"
#include "rewards/ShopButton.h"

class ShopBooster : public ShopButton {
 public:
  // The resource of an owned booster's charges.
  Resource booster = Resource::Shield;
  // The charges one purchase gives.
  int amount = 1;

  // Adds the charges first, then takes the coins, so listeners hear the booster's kind before Coin.
  void BuyItem() override;
};
