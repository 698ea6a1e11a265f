#include "content/screens/Catalogues.h"

#include <iterator>

namespace content::catalogues {

std::vector<Quest> Quests() {
  struct Entry {
    const char* text;
    int reward;
    PickType type;
    int amount;
  };
  // Coin targets count 10 per coin, so "Collect 30 coins" is three coins picked up.
  static constexpr Entry kEntries[] = {
      {"Collect 50 coins", 50, PickType::Coin, 50},
      {"Collect 100 coins", 80, PickType::Coin, 100},
      {"Collect 200 coins", 150, PickType::Coin, 200},
      {"Collect 300 coins", 220, PickType::Coin, 300},
      {"Pick up a life", 60, PickType::Life, 1},
      {"Grow big 2 times", 70, PickType::Increase, 2},
      {"Shrink 2 times", 70, PickType::Decrease, 2},
      {"Pick up 2 magnets", 90, PickType::Magnet, 2},
      {"Pick up 2 shields", 90, PickType::Shield, 2},
      {"Finish 2 levels", 120, PickType::Level, 2},
      {"Finish 3 levels", 180, PickType::Level, 3},
      {"Collect 500 coins", 350, PickType::Coin, 500},
  };
  std::vector<Quest> quests;
  quests.reserve(std::size(kEntries));
  for (const Entry& e : kEntries) {
    Quest q;
    q.id = static_cast<int>(quests.size());
    q.discription = e.text;
    q.reward = e.reward;
    q.type = e.type;
    q.amount = e.amount;
    quests.push_back(q);
  }
  return quests;
}

std::vector<DailyRewardPanel::Reward> DailyRewards() {
  return {
      {Resource::Coin, 100}, {Resource::Shield, 1}, {Resource::Coin, 200}, {Resource::Magnet, 1},
      {Resource::Coin, 300}, {Resource::Life, 1},   {Resource::Coin, 500}, {Resource::Shield, 2},
  };
}

std::vector<WinRoulette::Slot> RouletteSlots() {
  // Six slots a sixth of a turn apart; the big multipliers sit between small ones. Each slot is half a sixth off
  // the turn's start, so the wheel's angle, read without wrapping round, picks the slot under the pointer: a slot
  // at 0 would lose the last twelfth of the turn, where it stands under the pointer, to the slot at 300.
  return {{30, 2}, {90, 3}, {150, 2}, {210, 5}, {270, 2}, {330, 4}};
}

Color SkinColor(int skin) {
  static constexpr Color kColors[kSkinCount] = {
      {1, 1, 1, 1}, {0.93f, 0.2f, 0.2f, 1}, {1, 0.55f, 0.1f, 1}, {0.8f, 1, 0.2f, 1}, {0.25f, 0.25f, 0.35f, 1}};
  return skin >= 0 && skin < kSkinCount ? kColors[skin] : Color::White();
}

const char* SkinName(int skin) {
  static constexpr const char* kNames[kSkinCount] = {"Soccer", "Red", "Basketball", "Tennis", "Bowling"};
  return skin >= 0 && skin < kSkinCount ? kNames[skin] : "Ball";
}

std::vector<LevelRecord::Unlock> StarUnlocks() {
  using Kind = LevelRecord::Unlock::Kind;
  return {
      {Kind::Sky, 1, 4, "Sunset sky"}, {Kind::Skin, 1, 9, "Red ball"},        {Kind::Sky, 2, 16, "Glacier sky"},
      {Kind::Skin, 2, 24, "Basketball"}, {Kind::Sky, 3, 33, "Candy sky"},    {Kind::Skin, 3, 42, "Tennis ball"},
      {Kind::Sky, 4, 54, "Night sky"},  {Kind::Skin, 4, 66, "Bowling ball"}, {Kind::Sky, 5, 78, "Ember sky"},
  };
}

int SkinStars(int skin) {
  for (const LevelRecord::Unlock& u : StarUnlocks())
    if (u.kind == LevelRecord::Unlock::Kind::Skin && u.id == skin) return u.stars;
  return 0;
}

std::vector<SkinOffer> SkinOffers() { return {{1, 500}, {2, 1000}, {3, 1500}, {4, 2500}}; }


int ParSeconds(int level) {
  // The median winning time of the newcomer pilots (keys and thumb, seeds 1 to 10), rounded up to the second,
  // as `bench_NewcomerBench` prints it last: about half of a newcomer's wins beat it.
  static constexpr int kPars[] = {
      59, 56, 55, 66, 63, 94, 59, 62, 57, 53, 62, 76, 66, 83, 62,
      64, 57, 93, 57, 66, 109, 65, 60, 74, 59, 84, 100, 106, 109, 141,
  };
  return level >= 1 && level <= static_cast<int>(std::size(kPars)) ? kPars[level - 1] : 0;
}

}  // namespace content::catalogues
