#pragma once
// A buy button that unlocks a ball skin once and puts it on; an owned skin's button stays unusable.

#include "rewards/ShopButton.h"

class ShopSkin : public ShopButton {
 public:
  // The skin id sold.
  int skin = 0;
  // The player owns the skin; never set back.
  bool isHave = false;

  void CheckUsability(Resource type) override;
  // Owns and puts on the skin, then takes the coins and reports the purchase.
  void BuyItem() override;

 private:
  void CheckSkinInPlayer();
};
