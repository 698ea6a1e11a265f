// Stars and best times: what a win earns, what the save keeps of it, which levels the map lets the player play,
// and what star totals open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameCoreTestSupport.h"
#include "TrackFixture.h"
#include "platform/PlayerPrefs.h"
#include "profile/LevelRecord.h"
#include "profile/Player.h"

using track_test::TrackScene;

namespace {

class LevelRecordTest : public gamecore_test::GameCoreTest {
 protected:
  LevelRecordTest() { NewRun(); }
  int Warnings() const { return static_cast<int>(Lines(Log::Level::Warning).size()); }
};

TEST_F(LevelRecordTest, StarsOnlyGoUpAndTheBestTimeOnlyDown) {
  using Result = LevelRecord::Result;
  struct Win {
    Result result;
    int ms;
    int stars, best;
    bool newBest;
  } wins[] = {
      {{true, false, false}, 70000, 1, 70000, true},
      {{true, true, true}, 50000, 3, 50000, true},
      {{true, false, false}, 45000, 3, 45000, true},   // faster, fewer stars: the time is kept, the stars stay
      {{true, true, false}, 60000, 3, 45000, false},   // slower: nothing changes
  };
  for (const Win& w : wins) {
    SCOPED_TRACE(w.ms);
    EXPECT_EQ(LevelRecord::Keep(7, w.result, w.ms), w.newBest);
    EXPECT_EQ(PlayerPrefs::GetInt("stars_07"), w.stars);
    EXPECT_EQ(PlayerPrefs::GetInt("best_07"), w.best);
  }
  EXPECT_EQ(LevelRecord::TotalStars(), 3);
}

TEST_F(LevelRecordTest, OutOfRangeStoredValuesReadAsNoneWithOneWarningAndAreLeftAsTheyAre) {
  PlayerPrefs::SetInt("stars_02", 7);
  PlayerPrefs::SetInt("best_02", -40);
  PlayerPrefs::SetString("stars_03", "three");
  const int before = Warnings();
  EXPECT_EQ(LevelRecord::Stars(2), 0);
  EXPECT_EQ(LevelRecord::Stars(2), 0);
  EXPECT_EQ(LevelRecord::BestMs(2), 0);
  EXPECT_EQ(LevelRecord::Stars(3), 0);
  EXPECT_EQ(Warnings() - before, 3);
  EXPECT_EQ(PlayerPrefs::GetInt("stars_02"), 7);
  // A win writes over a bad entry with a good one.
  LevelRecord::Keep(2, {true, true, false}, 30000);
  EXPECT_EQ(LevelRecord::Stars(2), 2);
  EXPECT_EQ(LevelRecord::BestMs(2), 30000);
}

TEST_F(LevelRecordTest, TheMapPlaysAWonLevelAndTheOneAfterIt) {
  // Level 2 won (stars kept) in a save whose stored level went back to 1 with a new game.
  LevelRecord::Keep(2, {true, false, false}, 40000);
  struct Case {
    int level, stored;
    bool playable;
  } cases[] = {
      {1, 1, true},    // the stored level
      {2, 1, true},    // won
      {3, 1, true},    // after a won level
      {4, 1, false},
      {5, 6, true},    // passed before stars were kept
      {6, 6, true},
      {7, 6, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LevelRecord::Playable(c.level, c.stored), c.playable) << c.level << " with " << c.stored << " stored";
}

TEST_F(LevelRecordTest, StarTotalsOpenSkinsOnceAndSkiesWhileTheyHold) {
  using Kind = LevelRecord::Unlock::Kind;
  LevelRecord::SetUnlocks({{Kind::Skin, 2, 6, "Blue ball"}, {Kind::Sky, 1, 3, "Dusk sky"}});
  Player::SetUpFromZero();
  EXPECT_EQ(LevelRecord::NextUnlock(0)->name, "Dusk sky");
  EXPECT_FALSE(LevelRecord::SkyOpen(1, 2));
  EXPECT_TRUE(LevelRecord::SkyOpen(1, 3));
  EXPECT_TRUE(LevelRecord::SkyOpen(0, 0));
  LevelRecord::Keep(1, {true, true, true}, 1000);
  EXPECT_EQ(Player::GetSkins(), std::vector<int>{0});
  LevelRecord::Keep(2, {true, true, true}, 1000);
  EXPECT_EQ(Player::GetSkins(), (std::vector<int>{0, 2}));
  EXPECT_EQ(Player::GetSkin(), 0) << "an unlocked ball is owned, not worn";
  EXPECT_EQ(LevelRecord::NextUnlock(6), nullptr);
  LevelRecord::GrantSkins(6);
  EXPECT_EQ(Player::GetSkins(), (std::vector<int>{0, 2}));
}

TEST(LevelManagerStars, AWinEarnsAStarPerGoalAndAContinuedRunOnlyTheFinish) {
  struct Case {
    const char* what;
    float seconds;
    bool loseBall, continued;
    int stars, ms;
  } cases[] = {
      {"clean and fast", 20, false, false, 3, 20000},
      {"over par", 35, false, false, 2, 35000},
      {"a ball lost", 20, true, false, 2, 20000},
      {"continued", 20, false, true, 1, 0},
  };
  int level = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TrackScene scene;
    scene.level->level = ++level;
    PlayerPrefs::DeleteKey(LevelRecord::StarsKey(level));
    PlayerPrefs::DeleteKey(LevelRecord::BestKey(level));
    Player::stash[Resource::Life] = 3;
    scene.level->parSeconds = 30;
    scene.level->continued = c.continued;
    scene.states->ChangeState(GameState::Start);
    if (c.loseBall) Player::GetHit();
    scene.RunFor(c.seconds, 0.1f);
    TrackScene::Place(TrackScene::Ball(), scene.finish->transform().position());
    scene.world.AdvanceFrame(track_test::kFrame);
    ASSERT_EQ(GameStateManager::State(), GameState::Finish);
    EXPECT_EQ(scene.level->result.Stars(), c.stars);
    // To the frame: the finish is seen at the end of one.
    EXPECT_NEAR(scene.level->runMs, c.ms, 150);
    if (c.continued) {
      EXPECT_EQ(scene.level->runMs, 0);
    }
    EXPECT_EQ(LevelRecord::Stars(level), c.stars);
    EXPECT_EQ(LevelRecord::BestMs(level), scene.level->runMs);
  }
}

}  // namespace
