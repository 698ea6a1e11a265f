// Generated tracks played through the real game: a level given whole is the one played, not the shipped level
// at its number, and the expert wins the easiest and the hardest tracks.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/PilotTrial.h"
#include "content/TrackGenerator.h"
#include "platform/Log.h"

namespace {

TEST(GeneratedTrackTrial, ALevelGivenWholeIsTheOnePlayed) {
  content::LevelDefinition level;
  level.number = 4;
  level.pieces = {{.kind = content::PieceKind::Straight, .length = 12, .width = 6},
                  {.kind = content::PieceKind::Finish, .length = 18, .width = 6}};
  Log::SetQuiet(true);
  const app::TrialResult r = app::PlayLevelOnce(level, app::Pilot::Expert, 1);
  Log::SetQuiet(false);
  ASSERT_TRUE(r.won);
  // Level 4 as shipped is over 300 units long: a minute of play, not a few seconds.
  EXPECT_LT(r.winMs, 10000);
  EXPECT_GT(r.winMs, 0);
}

TEST(GeneratedTrackTrial, TheExpertWinsTheEasiestAndTheHardestTracks) {
  Log::SetQuiet(true);
  for (int difficulty : {content::kEasiestTrack, content::kHardestTrack})
    for (uint64_t seed = 1; seed <= 3; ++seed) {
      const app::TrialResult r = app::PlayLevelOnce(content::GenerateTrack(seed, difficulty), app::Pilot::Expert, seed);
      EXPECT_TRUE(r.won) << "seed " << seed << " difficulty " << difficulty;
      EXPECT_EQ(r.livesLost, 0) << "seed " << seed << " difficulty " << difficulty;
    }
  Log::SetQuiet(false);
}

}  // namespace
