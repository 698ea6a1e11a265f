/*
 * Keeps each level's best stars and time in the store and works out from them what is open. Keep
 * updates the two records independently, then hands the new star total to GrantSkins, which writes
 * reached skins into the player's owned list. SetUnlocks must fill the table before that, as an
 * empty one grants nothing; skies are never stored but judged from the total at each call.
 */
#include "profile/LevelRecord.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/WorldOwned.h"
#include "profile/Player.h"

namespace {

std::string Keyed(const char* prefix, int level) {
  char key[24];
  std::snprintf(key, sizeof key, "%s_%02d", prefix, level);
  return key;
}

// The running World's table: content sets it as each level scene is built.
WorldOwned<std::vector<LevelRecord::Unlock>> unlocks;

}  // namespace

std::string LevelRecord::StarsKey(int level) { return Keyed("stars", level); }
std::string LevelRecord::BestKey(int level) { return Keyed("best", level); }

int LevelRecord::Stars(int level) { return PlayerPrefs::GetInt(StarsKey(level), 0, 0, kMaxStars); }

int LevelRecord::BestMs(int level) { return PlayerPrefs::GetInt(BestKey(level), 0, 0, INT_MAX); }

int LevelRecord::TotalStars() {
  int total = 0;
  for (int level = 1; level <= kLevels; ++level) total += Stars(level);
  return total;
}

bool LevelRecord::Keep(int level, const Result& result, int ms) {
  const int stars = result.Stars();
  if (stars > Stars(level)) PlayerPrefs::SetInt(StarsKey(level), stars);
  const int best = BestMs(level);
  const bool newBest = result.finished && ms > 0 && (best == 0 || ms < best);
  if (newBest) PlayerPrefs::SetInt(BestKey(level), ms);
  Log::Info("Level {0}: {1} stars, {2} ms (kept: {3} stars, {4} ms)", level, stars, ms, Stars(level), BestMs(level));
  // The total is taken after the stars are written, so this win's own stars count.
  GrantSkins(TotalStars());
  return newBest;
}

bool LevelRecord::Won(int level, int storedLevel) { return level < storedLevel || Stars(level) > 0; }

bool LevelRecord::Playable(int level, int storedLevel) {
  // With stored level 5, levels 1 to 5 are playable, and level 6 only once 5 or 6 has stars.
  return level == storedLevel || Won(level, storedLevel) || (level > 1 && Won(level - 1, storedLevel));
}

std::string LevelRecord::FormatTime(int ms) {
  char text[32];
  // Tenths are cut, not rounded: 41390 ms gives 41 and 390 / 100 = 3, so "41.3 s".
  std::snprintf(text, sizeof text, "%d.%d s", ms / 1000, ms % 1000 / 100);
  return text;
}

void LevelRecord::SetUnlocks(std::vector<Unlock> table) {
  // NextUnlock relies on this order; entries with equal stars keep the order they were given in.
  std::stable_sort(table.begin(), table.end(), [](const Unlock& a, const Unlock& b) { return a.stars < b.stars; });
  unlocks.Get() = std::move(table);
}

const std::vector<LevelRecord::Unlock>& LevelRecord::Unlocks() { return unlocks.Get(); }

const LevelRecord::Unlock* LevelRecord::NextUnlock(int total) {
  for (const Unlock& u : Unlocks())
    if (u.stars > total) return &u;
  return nullptr;
}

bool LevelRecord::SkyOpen(int sky, int total) {
  for (const Unlock& u : Unlocks())
    if (u.kind == Unlock::Kind::Sky && u.id == sky) return total >= u.stars;
  // A sky with no entry in the table needs no stars.
  return true;
}

void LevelRecord::GrantSkins(int total) {
  std::vector<int> owned = Player::GetSkins();
  bool added = false;
  for (const Unlock& u : Unlocks()) {
    if (u.kind != Unlock::Kind::Skin || u.stars > total) continue;
    if (std::find(owned.begin(), owned.end(), u.id) != owned.end()) continue;
    Log::Info("{0} stars: {1} unlocked", total, u.name);
    owned.push_back(u.id);
    added = true;
  }
  // SetSkins replaces and saves the whole list, so it runs once after the loop.
  if (added) Player::SetSkins(owned);
}
