#pragma once
// A pack sold for real money. The purchase itself happens in the store outside the game; this only takes
// note of a confirmed purchase of its own pack.

#include <string>
#include <string_view>

#include "platform/Component.h"

class ShopItem : public Component {
 public:
  int number = 0;
  // The pack's product name.
  std::string pack;
  // The pack can be bought once.
  bool oneTime = false;
  int amount = 200;
  int ruby = 0;
  int hintLetter = 0;
  int hintWord = 0;
  bool noAds = false;

  // Called with the product name of a confirmed purchase; another pack's name changes nothing. A one-time
  // pack is no longer offered afterwards. Grants nothing.
  void PurchasePack(std::string_view purchasePack);
};
