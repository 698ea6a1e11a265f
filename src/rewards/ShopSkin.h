#pragma once
// A buy button that unlocks a ball skin once and puts it on; an owned skin's button stays unusable. Its caption
// says which: the price while the skin is for sale, OWNED once it is the player's, WORN while the ball wears it.

#include "platform/GameObject.h"
#include "platform/widgets/Label.h"
#include "rewards/ShopButton.h"

class ShopSkin : public ShopButton {
 public:
  // The skin id sold.
  int skin = 0;
  // The player owns the skin; never set back.
  bool isHave = false;
  // The button's caption, and a mark on the item's card shown while the skin is owned.
  Ref<Label> caption;
  Ref<GameObject> ownedMark;

  static constexpr const char* kOwned = "OWNED";
  static constexpr const char* kWorn = "WORN";

  void CheckUsability(Resource type) override;
  // The skin may have been put on elsewhere while the shop was closed.
  void OnEnable() override;
  // Owns and puts on the skin, then takes the coins and reports the purchase.
  void BuyItem() override;

 private:
  void CheckSkinInPlayer();
  void ShowOwnership();
};
