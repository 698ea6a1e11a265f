// Moving walls shuttle from the moment their level's scene is built, so where they stand when the ball gets to
// them depends on all that came first: how long the menu stayed up, a ball lost on the way, the pace it came at.
// The expert autopilot wins the levels with the most moving walls and the fastest whatever that moment: each is
// played once for every second frame of a four-second wait before the autopilot starts (every second frame
// still meets the physics steps at each of the three places a frame can fall between two of them). And the run that once stuck on
// level 27: a save at level 26 whose play day is already today goes on to win 26 and then 27.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "BinaryRun.h"
#include "StorageTestSupport.h"
#include "app/PilotTrial.h"
#include "engine/PrefsStore.h"
#include "platform/Log.h"

namespace {

class HazardPhase : public ::testing::TestWithParam<int> {};

std::string LevelName(const ::testing::TestParamInfo<int>& p) { return "Level" + std::to_string(p.param); }

}  // namespace

TEST_P(HazardPhase, TheExpertWinsWhateverFrameItStartsAt) {
  constexpr int kWaits = 240;
  constexpr double kFrame = 1.0 / 60;
  Log::SetQuiet(true);
  std::string lost;
  for (int wait = 0; wait < kWaits; wait += 2) {
    const app::TrialResult r = app::PlayLevelOnce(GetParam(), app::Pilot::Expert, 1, 600, wait * kFrame);
    if (!r.won)
      lost += " " + std::to_string(wait) + " (balls lost " + std::to_string(r.livesLost) + ", restarts " +
              std::to_string(r.restarts) + ");";
  }
  Log::SetQuiet(false);
  EXPECT_EQ(lost, "") << "not won after waiting these many frames";
}

INSTANTIATE_TEST_SUITE_P(MostMovingWalls, HazardPhase, ::testing::Values(6, 14, 21, 27, 30), LevelName);

TEST(HazardPhase, ASaveAtLevel26WhosePlayDayIsTodayWins26And27) {
  storage_test::TempDir dir;
  {
    engine::PrefsStore save(dir.Path());
    save.SetInt("level", 26);
    save.SetInt("days", 1);
    save.SetInt("last_day", 20261223);
    ASSERT_TRUE(save.Flush());
  }
  const std::string log = (dir.Path() / "run.log").string();
  const RunResult run = Rollway("--headless --autoplay --seconds 300 --seed 1 --today 2026-12-23 --data-dir " +
                                dir.Path().string() + " --log " + log);
  ASSERT_EQ(run.status, 0) << run.out;
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  for (const char* line : {"Autopilot level 26: won in", "Autopilot level 27: won in"})
    EXPECT_NE(text.str().find(line), std::string::npos) << line << "\n" << text.str();
}
