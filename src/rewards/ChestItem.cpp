/*
 * Draws how much a chest item is worth and pays it out. Start rolls once and keeps the amount, and
 * GetReward later grants that same amount, so what the label shows is what is paid. Start must
 * therefore run first: until then the amount is 0.
 */
#include "rewards/ChestItem.h"

#include <string>

#include "platform/Log.h"
#include "platform/Random.h"
#include "profile/Analytics.h"
#include "profile/Player.h"

namespace {
// Rolls 1..200 fall into these bands; the rare high bands carry the big prizes.
struct AmountBand {
  // Inclusive upper end; a band begins just after the previous one's, so the rows must stay in
  // ascending order.
  int lastRoll;
  int coin, shield, magnet;
};
constexpr AmountBand kBands[] = {
    {80, 200, 1, 1}, {160, 150, 1, 1}, {180, 225, 1, 1}, {190, 250, 1, 3},
    {195, 400, 3, 3}, {199, 500, 3, 3}, {200, 1000, 3, 3},
};

void Grant(Resource resource, int amount) {
  Player::AddResource(resource, amount);
  Analytics::GetResource(resource, amount, "chest");
}
}  // namespace

int ChestItem::AmountFor(ChestItems itemType, int roll) {
  if (itemType == ChestItems::Skin) return 1;
  // A roll above 200 keeps this last band.
  const AmountBand* band = &kBands[std::size(kBands) - 1];
  for (const AmountBand& b : kBands) {
    // The first band that reaches the roll wins: 170 passes 80 and 160, stops at 180 and gives 225
    // coins.
    if (roll <= b.lastRoll) {
      band = &b;
      break;
    }
  }
  switch (itemType) {
    case ChestItems::Coin: return band->coin;
    case ChestItems::Shield: return band->shield;
    case ChestItems::Magnet: return band->magnet;
    case ChestItems::Skin: break;
  }
  return 1;
}

void ChestItem::Start() {
  amount = ChooseAmount();
  if (amountText) amountText->text = "x" + std::to_string(amount);
}

int ChestItem::ChooseAmount() {
  const int roll = Random::Range(1, 201);
  Log::Info("Item random {0}", roll);
  return AmountFor(type, roll);
}

void ChestItem::GetReward() {
  switch (type) {
    case ChestItems::Coin: Grant(Resource::Coin, amount); break;
    case ChestItems::Shield: Grant(Resource::Shield, amount); break;
    case ChestItems::Magnet: Grant(Resource::Magnet, amount); break;
    case ChestItems::Skin: Player::NewSkin(1); break;
  }
}
