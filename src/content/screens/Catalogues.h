#pragma once
// The game's fixed offers: quests, the daily reward week, roulette slots and the shop's balls. The owned
// boosters' packs and chest prizes are in their rows (profile/BoosterKinds.cpp).

#include <vector>

#include "platform/Material.h"
#include "profile/LevelRecord.h"
#include "profile/Resource.h"
#include "rewards/DailyRewardPanel.h"
#include "profile/Quest.h"
#include "rewards/WinRoulette.h"

namespace content::catalogues {

// The quest catalogue: each quest's id is its position; coin targets are multiples of 10, since a coin
// counts 10 towards them.
std::vector<Quest> Quests();

// Days 1 to 7 of the reward week, then the seventh day's extra.
std::vector<DailyRewardPanel::Reward> DailyRewards();

// The bonus wheel's slots: the wheel angle of each and its multiplier.
std::vector<WinRoulette::Slot> RouletteSlots();

struct SkinOffer {
  int skin = 0;
  int cost = 0;
};

// The skins sold in the shop (every skin but the first, which every player owns).
std::vector<SkinOffer> SkinOffers();

// Every ball skin's name and colour, by skin number; skin 0 is every player's first ball.
inline constexpr int kSkinCount = 5;
const char* SkinName(int skin);
Color SkinColor(int skin);

// The star totals that open balls (beside their coin price in the shop) and skies; thirty levels hold 90.
std::vector<LevelRecord::Unlock> StarUnlocks();
// The star total that opens `skin`, 0 when no total does.
int SkinStars(int skin);

// A level's par time in whole seconds (the third star), 0 for a level without one.
int ParSeconds(int level);

// Price of one life in coins, on the lose panel and the get-lives pop-up.
inline constexpr int kLifeCost = 250;

}  // namespace content::catalogues
