// The best run's ghost in a real level scene: it rolls the recorded path once the player's ball rolls, each
// checkpoint shows the split against it in green (ahead) or red (behind), the player can turn it off, and the
// win panel says when the win became the new best.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelSceneFixture.h"
#include "ScopedWorld.h"
#include "core/PlayerOptions.h"
#include "level/GhostBall.h"
#include "level/GhostRun.h"
#include "ui/GhostSplitLabel.h"

namespace {
using levelscene::paths::kPlayButton;

constexpr const char* kSplit = "Canvas/Gameplay/GhostSplit";
constexpr const char* kNewBest = "Canvas/LevelEnd/WinPanel/Panel/NewBest";

// A best run that rolls straight down the track at `speed` units a second, a point a frame for 30 s.
std::vector<GhostPoint> StraightRun(float speed) {
  std::vector<GhostPoint> path;
  for (int frame = 1; frame <= 30 * 60; ++frame) {
    const double t = frame / 60.0;
    path.push_back({t, {0, 0.5f, static_cast<float>(t) * speed}});
  }
  return path;
}

class GhostTest : public levelscene::LevelScene {
 protected:
  void TearDown() override {
    GhostRun::Set({});
    LevelScene::TearDown();
  }

  static GhostBall* Ghost() {
    for (const auto& o : engine::World::InScope().Objects())
      if (auto* g = o->GetComponent<GhostBall>()) return g;
    return nullptr;
  }
  static bool GhostShown() { return Ghost() && Ghost()->body && Ghost()->body->activeInHierarchy(); }
  static Color SplitColor() {
    GameObject* obj = engine::FindActive(kSplit);
    return obj ? obj->GetComponent<Label>()->color : Color::Clear();
  }
};

TEST(GhostRunPath, SplitsReadToATenthWithTheirSign) {
  struct Case {
    double seconds;
    const char* shown;
  } cases[] = {
      {-1.44, "-1.4 s"}, {0.76, "+0.8 s"}, {12.05, "+12.1 s"},
      {-0.04, "+0.0 s"},  // rounds to a tie: no minus sign on a zero
      {0, "+0.0 s"},
  };
  for (const Case& c : cases) EXPECT_EQ(GhostRun::FormatSplit(c.seconds), c.shown) << c.seconds;
}

TEST(GhostRunPath, PositionsBetweenPointsAndMatchesInOrder) {
  ScopedWorld world;
  // Out along z and back again: the way back passes every point of the way out.
  GhostRun::Set({{1, {0, 0, 0}}, {2, {0, 0, 10}}, {3, {0, 0, 0}}});
  EXPECT_EQ(GhostRun::PositionAt(0), Vec3(0, 0, 0)) << "before the first point";
  EXPECT_EQ(GhostRun::PositionAt(1.5), Vec3(0, 0, 5));
  EXPECT_EQ(GhostRun::PositionAt(9), Vec3(0, 0, 0)) << "after the last point";
  EXPECT_EQ(GhostRun::NearestFrom({0, 0, 1}, 0), 0u);
  EXPECT_EQ(GhostRun::NearestFrom({0, 0, 1}, 1), 2u) << "the way back, once the way out was matched";
  GhostRun::Set({});
  EXPECT_EQ(GhostRun::NearestFrom({0, 0, 1}, 0), 0u) << "an empty path matches nothing";
  EXPECT_EQ(GhostRun::PositionAt(1), Vec3{});
}

TEST_F(GhostTest, WaitsForTheBallToRollThenRollsTheBestRunAndShowsTheSplit) {
  GhostRun::Set(StraightRun(2));
  Load(1);
  RunFor(1.0f);
  Press(kPlayButton);
  RunFor(1.5f);
  ASSERT_TRUE(GhostShown());
  EXPECT_LT(Ghost()->transform().position().z, 0.1f) << "no time in the menu or at rest counts";
  engine::InputFeed::KeyDown(KeyCode::UpArrow);
  RunFor(1.0f);
  engine::InputFeed::KeyUp(KeyCode::UpArrow);
  ASSERT_TRUE(Ghost()->rolling());
  const double t = Ghost()->clock();
  EXPECT_GT(t, 0.5);
  EXPECT_LT(t, 1.1);
  EXPECT_NEAR(Ghost()->transform().position().z, 2 * t, 0.05);
  EXPECT_FALSE(Shown(kSplit));

  // The ghost needs about six seconds to the gate twelve units on; this run is there much sooner.
  TakeCheckpoint();
  ASSERT_TRUE(Shown(kSplit));
  const std::string split = TextAt(kSplit);
  EXPECT_EQ(split[0], '-') << split;
  EXPECT_GT(std::stod(split.substr(1)), 3.0) << split;
  EXPECT_GT(SplitColor().g, SplitColor().r) << "ahead reads green";
  RunFor(GhostSplitLabel::kShowSeconds + 0.1f);
  EXPECT_FALSE(Shown(kSplit)) << "the split goes after a while";
}

TEST_F(GhostTest, BehindTheGhostReadsRed) {
  // A ghost fast enough to have passed the gate in a fraction of a second.
  GhostRun::Set(StraightRun(40));
  Load(1);
  Press(kPlayButton);
  RunFor(1.5f);
  engine::InputFeed::KeyDown(KeyCode::UpArrow);
  RunFor(1.0f);
  TakeCheckpoint();
  ASSERT_TRUE(Shown(kSplit));
  EXPECT_EQ(TextAt(kSplit)[0], '+');
  EXPECT_GT(SplitColor().r, SplitColor().g);
}

TEST_F(GhostTest, ASplitThatRoundsToZeroIsATieNeitherGreenNorRed) {
  Load(1);
  Press(kPlayButton);
  const GhostSplitLabel& shown = *engine::FindActive("Canvas/Gameplay")->GetComponent<GhostSplitLabel>();
  struct Case {
    double seconds;
    Color color;
  } cases[] = {{0.04, shown.tie}, {-0.04, shown.tie}, {-0.06, shown.ahead}, {0.06, shown.behind}};
  for (const Case& c : cases) {
    GhostBall::OnSplit.Invoke(c.seconds);
    EXPECT_EQ(SplitColor(), c.color) << c.seconds << " reads " << TextAt(kSplit);
  }
}

TEST_F(GhostTest, NothingShowsWithoutABestRunOrWithTheGhostOff) {
  for (bool hasBest : {false, true}) {
    PlayerOptions::SaveGhost(!hasBest);
    GhostRun::Set(hasBest ? StraightRun(2) : std::vector<GhostPoint>{});
    Load(1);
    Press(kPlayButton);
    RunFor(0.5f);
    EXPECT_FALSE(GhostShown()) << hasBest;
    TakeCheckpoint();
    EXPECT_FALSE(Shown(kSplit)) << hasBest;
  }
}

TEST_F(GhostTest, WinPanelSaysWhenTheWinIsTheNewBest) {
  for (bool best : {false, true}) {
    GhostRun::Set(StraightRun(2));
    Load(1);
    Press(kPlayButton);
    RunFor(0.5f);
    // As the run recorder does when it keeps the win as the level's best.
    if (best) GhostRun::MarkNewBest();
    Win();
    EXPECT_EQ(Shown(kNewBest), best);
  }
}

}  // namespace
