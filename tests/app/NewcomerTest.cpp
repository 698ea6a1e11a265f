// A person on a first try wins the first levels: the newcomer pilot (arrow keys only, a reaction time late,
// seeing only what the screen shows) plays each of the first ten levels from a fresh save once per seed. The
// first three it wins without losing a ball on at least nine seeds of ten, and each of the first ten losing at
// most one ball on at least eight.
#include <gtest/gtest.h>

#include <string>

#include "app/PilotTrial.h"
#include "platform/Log.h"

namespace {

constexpr int kSeeds = 10;

class NewcomerLevel : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(NewcomerLevel, IsWonOnTheFirstTryByMostNewcomers) {
  const int level = GetParam();
  Log::SetQuiet(true);
  int clean = 0, nearlyClean = 0;
  std::string tries;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    const app::TrialResult r = app::PlayLevelOnce(level, app::Pilot::Newcomer, static_cast<uint64_t>(seed));
    clean += r.won && r.livesLost == 0;
    nearlyClean += r.won && r.livesLost <= 1;
    tries += " seed " + std::to_string(seed) + (r.won ? ": won" : ": not won") + ", balls lost " +
             std::to_string(r.livesLost) + ";";
  }
  Log::SetQuiet(false);
  if (level <= 3) {
    EXPECT_GE(clean, 9) << tries;
  }
  EXPECT_GE(nearlyClean, 8) << tries;
}

INSTANTIATE_TEST_SUITE_P(FirstTen, NewcomerLevel, ::testing::Range(1, 11),
                         [](const auto& p) { return "Level" + std::to_string(p.param); });
