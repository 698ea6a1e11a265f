#include "app/SceneFade.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.0f / 60;

// One window frame as the loop runs it: the world steps unless the fade holds it, and a load it asks for
// waits for its next step.
struct Loop {
  app::SceneFade fade;
  bool pending = false;
  int worldFrames = 0, loads = 0;
  void Frame(bool requestLoad = false) {
    if (fade.WorldRuns()) {
      ++worldFrames;
      if (pending) ++loads;
      pending = requestLoad;
    }
    fade.Advance(kFrame, pending);
  }
};

TEST(SceneFade, TheStartUpSceneIsNeverShownAndTheFirstLevelAppearsAtOnce) {
  Loop loop;
  loop.Frame(true);
  EXPECT_FALSE(loop.fade.ShowFrame()) << "the start-up scene, a load to come";
  loop.Frame();
  EXPECT_TRUE(loop.fade.ShowFrame());
  EXPECT_EQ(loop.fade.cover(), 0) << "the built menu, uncovered";
  EXPECT_EQ(loop.loads, 1);
}

TEST(SceneFade, ALevelChangeFadesOutWithTheWorldHeldLoadsUnderFullCoverAndFadesIn) {
  Loop loop;
  loop.Frame();
  loop.Frame(true);
  const int stepsBefore = loop.worldFrames;
  float last = loop.fade.cover();
  EXPECT_GT(last, 0);
  // Fading out: the cover only grows, over about its time.
  int outFrames = 0;
  for (; !loop.fade.WorldRuns(); ++outFrames) {
    loop.Frame();
    EXPECT_GE(loop.fade.cover(), last);
    last = loop.fade.cover();
  }
  EXPECT_EQ(loop.fade.cover(), 1);
  EXPECT_NEAR((outFrames + 1) * kFrame, app::SceneFade::kOutSeconds, 2 * kFrame);
  EXPECT_EQ(loop.worldFrames, stepsBefore) << "the world waits during the fade-out";
  EXPECT_EQ(loop.loads, 0);
  // The load's own frame shows nothing but the cover.
  loop.Frame();
  EXPECT_EQ(loop.loads, 1);
  EXPECT_EQ(loop.fade.cover(), 1);
  EXPECT_TRUE(loop.fade.ShowFrame());
  // Fading in while the new scene plays.
  int frames = 0;
  for (; loop.fade.cover() > 0; ++frames) {
    loop.Frame();
    EXPECT_LE(loop.fade.cover(), last);
    last = loop.fade.cover();
  }
  EXPECT_EQ(loop.worldFrames, stepsBefore + 1 + frames);
  EXPECT_NEAR(frames * kFrame, app::SceneFade::kInSeconds, 2 * kFrame);
}

TEST(SceneFade, ALoadAskedForDuringTheFadeInFadesOutFromWhereTheCoverIs) {
  Loop loop;
  loop.Frame();
  loop.Frame(true);
  while (loop.loads == 0) loop.Frame();
  for (int i = 0; i < 3; ++i) loop.Frame();
  const float partway = loop.fade.cover();
  ASSERT_GT(partway, 0);
  ASSERT_LT(partway, 1);
  loop.Frame(true);
  EXPECT_GT(loop.fade.cover(), partway);
  EXPECT_FALSE(loop.fade.WorldRuns());
  while (loop.loads == 1) loop.Frame();
  EXPECT_EQ(loop.fade.cover(), 1) << "the second scene is built under full cover too";
}

}  // namespace
