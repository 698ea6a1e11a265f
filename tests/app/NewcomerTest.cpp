// A person on a first try wins the first levels. The newcomer on the keys (arrow keys only, a reaction time
// late, seeing only what the screen shows) plays each of the first ten levels from a fresh save once per seed:
// the first three it wins without losing a ball on at least nine seeds of ten, and each of the first ten losing
// at most one ball on at least eight. The newcomer with a thumb on the joystick (as late, as short-sighted, its
// aim a little unsteady) wins each of the first three levels on the first try, before any lose panel, on at
// least eight seeds of ten.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PilotTrial.h"
#include "platform/Log.h"

namespace {

constexpr int kSeeds = 10;

// The level played once per seed by `pilot`, and the tries as a failure message lists them.
std::vector<app::TrialResult> PlaySeeds(int level, app::Pilot pilot, std::string& tries) {
  Log::SetQuiet(true);
  std::vector<app::TrialResult> results;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    const app::TrialResult& r = results.emplace_back(app::PlayLevelOnce(level, pilot, static_cast<uint64_t>(seed)));
    tries += " seed " + std::to_string(seed) + (r.firstTry ? ": won first try" : r.won ? ": won" : ": not won") +
             ", balls lost " + std::to_string(r.livesLost) + ";";
  }
  Log::SetQuiet(false);
  return results;
}

class NewcomerLevel : public ::testing::TestWithParam<int> {};
class ThumbLevel : public ::testing::TestWithParam<int> {};

std::string LevelName(const ::testing::TestParamInfo<int>& p) { return "Level" + std::to_string(p.param); }

}  // namespace

TEST_P(NewcomerLevel, IsWonOnTheFirstTryByMostNewcomers) {
  const int level = GetParam();
  std::string tries;
  int clean = 0, nearlyClean = 0;
  for (const app::TrialResult& r : PlaySeeds(level, app::Pilot::Newcomer, tries)) {
    clean += r.won && r.livesLost == 0;
    nearlyClean += r.won && r.livesLost <= 1;
  }
  if (level <= 3) {
    EXPECT_GE(clean, 9) << tries;
  }
  EXPECT_GE(nearlyClean, 8) << tries;
}

TEST_P(ThumbLevel, IsWonOnTheFirstTryByMostThumbs) {
  std::string tries;
  int firstTry = 0;
  for (const app::TrialResult& r : PlaySeeds(GetParam(), app::Pilot::Thumb, tries)) firstTry += r.firstTry;
  EXPECT_GE(firstTry, 8) << tries;
}

INSTANTIATE_TEST_SUITE_P(FirstTen, NewcomerLevel, ::testing::Range(1, 11), LevelName);
INSTANTIATE_TEST_SUITE_P(FirstThree, ThumbLevel, ::testing::Range(1, 4), LevelName);
