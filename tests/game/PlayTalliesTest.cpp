// The record of play the profile shows: what a real run adds to it, in the save, and how the profile reads it
// back, a bad stored figure included.
#include <gtest/gtest.h>

#include <string>

#include "LevelSceneFixture.h"
#include "level/LevelManager.h"
#include "platform/PlayerPrefs.h"
#include "profile/PlayTallies.h"
#include "ui/ProfileStats.h"

namespace {
using levelscene::paths::kNextButton;
using levelscene::paths::kPlayButton;
using levelscene::paths::kProfileButton;

using PlayTalliesTest = levelscene::LevelScene;

// A ball lost, a few seconds of play, a win and its payout: each lands in its tally. Coins spent take nothing
// off what was earned, the time paused counts for nothing, and a replay of an earlier level leaves the furthest
// won where it was.
TEST_F(PlayTalliesTest, ARunAddsItsBallsItsTimeItsCoinsAndItsLevel) {
  Load(3);
  Press(kPlayButton);
  RollTo({0, -20, 0});
  RunFor(1.0f);
  EXPECT_EQ(PlayTallies::BallsLost(), 1);
  Time::SetTimeScale(0);
  RunFor(5.0f);
  Time::SetTimeScale(1);
  const int earnedBefore = PlayTallies::CoinsEarned();
  Player::AddResource(Resource::Coin, 40);
  Player::ConsumeCoins(30);
  EXPECT_EQ(PlayTallies::CoinsEarned() - earnedBefore, 40);
  LevelManager::Instance->levelCoins = 2;
  Win();
  EXPECT_EQ(PlayTallies::LevelsWon(), 3);
  const int played = PlayTallies::SecondsPlayed();
  EXPECT_GE(played, 1);
  EXPECT_LE(played, 4) << "paused time is not play";
  Press(kNextButton);
  RunFor(1.2f);
  EXPECT_EQ(PlayTallies::CoinsEarned() - earnedBefore, 40 + 20) << "the payout";
  PlayTallies::Won(1);
  EXPECT_EQ(PlayTallies::LevelsWon(), 3);
}

// Stars are counted 0 to 3 a level; a figure out of its range or of the wrong kind counts as none, named once in
// the log.
TEST_F(PlayTalliesTest, TheProfileShowsTheRecordAndReadsABadFigureAsNone) {
  PlayerPrefs::SetInt("won_best", 12);
  PlayerPrefs::SetInt("coins_earned", 3456);
  PlayerPrefs::SetString("balls_lost", "many");
  PlayerPrefs::SetInt("play_seconds", 3725);
  PlayerPrefs::SetInt("stars_01", 3);
  PlayerPrefs::SetInt("stars_02", 2);
  PlayerPrefs::SetInt("stars_05", 9);
  PlayerPrefs::SetInt("best_01", 41000);
  Load(1);
  Press(kProfileButton);
  const std::string stats = "Canvas/Profile/Stats/";
  EXPECT_EQ(TextAt(stats + "LEVELS WON/Figure"), "12 / 30");
  EXPECT_EQ(TextAt(stats + "STARS/Figure"), "5 / 90");
  EXPECT_EQ(TextAt(stats + "BEST TIMES/Figure"), "1");
  EXPECT_EQ(TextAt(stats + "COINS EARNED/Figure"), "3456");
  EXPECT_EQ(TextAt(stats + "BALLS LOST/Figure"), "0");
  EXPECT_EQ(TextAt(stats + "TIME PLAYED/Figure"), "1 h 02 min");
  for (const char* key : {"balls_lost", "stars_05"}) {
    int named = 0;
    for (const std::string& line : Lines(Log::Level::Warning)) named += line.find(key) != std::string::npos;
    EXPECT_EQ(named, 1) << key;
  }
}

TEST(ProfileStatsTest, TimePlayedReadsInTheLargestFittingUnit) {
  const struct {
    int seconds;
    const char* text;
  } cases[] = {{0, "0 s"}, {59, "59 s"}, {60, "1 min"}, {3599, "59 min"}, {3600, "1 h 00 min"}, {90061, "25 h 01 min"}};
  for (const auto& c : cases) EXPECT_EQ(ProfileStats::Duration(c.seconds), c.text) << c.seconds;
}

}  // namespace
