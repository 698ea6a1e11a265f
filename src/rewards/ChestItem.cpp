/*
 * Draws the amount of one chest prize and pays it out. Start rolls once and keeps the result, so
 * the label and the later grant agree; GetReward counts on Start having run, as the amount is 0
 * until then.
 */
#include "rewards/ChestItem.h"

#include <iterator>
#include <string>

#include "platform/Log.h"
#include "platform/Random.h"
#include "profile/Analytics.h"
#include "profile/BoosterKinds.h"
#include "profile/Player.h"

namespace {
// Rolls 1..200 fall into these bands; the rare high bands carry the big prizes. A booster's amounts are in its
// row.
struct CoinBand {
  int lastRoll;
  int coins;
};
constexpr CoinBand kCoinBands[] = {{80, 200}, {160, 150}, {180, 225}, {190, 250}, {195, 400}, {199, 500}, {200, 1000}};

void Grant(Resource resource, int amount) {
  Player::AddResource(resource, amount);
  Analytics::GetResource(resource, amount, "chest");
}
}  // namespace

int ChestItem::AmountFor(Resource resource, int roll) {
  if (const BoosterKind* booster = FindBooster(resource)) {
    const ChestPrize& prize = booster->owned->chest;
    return roll >= prize.bigFrom ? prize.bigAmount : prize.amount;
  }
  if (resource != Resource::Coin) return 1;
  // Bands must stay in ascending order, since the first one that reaches the roll wins: 181 passes
  // 80, 160 and 180, then pays 250.
  for (const CoinBand& b : kCoinBands)
    if (roll <= b.lastRoll) return b.coins;
  return kCoinBands[std::size(kCoinBands) - 1].coins;
}

void ChestItem::Start() {
  amount = ChooseAmount();
  if (amountText) amountText->text = "x" + std::to_string(amount);
}

int ChestItem::ChooseAmount() {
  // The upper bound is exclusive, so rolls run from 1 to 200.
  const int roll = Random::Range(1, 201);
  Log::Info("Item random {0}", roll);
  return skin ? 1 : AmountFor(resource, roll);
}

void ChestItem::GetReward() {
  if (skin) Player::NewSkin(1);
  else Grant(resource, amount);
}
