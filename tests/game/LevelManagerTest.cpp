/*
 * Runs the level manager and the finish trigger on a small track and checks the progress, coins,
 * time and next level they produce. Most tests build their own TrackScene, place the ball and
 * advance a frame so that the scene reacts, then read the result from the manager, the log or the
 * recorded events. Player data, the game state and the analytics record are reached through static
 * calls, so a test that reads events clears them first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TrackFixture.h"
#include "core/stuff/Loader.h"
#include "platform/AnalyticsService.h"
#include "platform/SceneManager.h"

using track_test::TrackScene;

// Progress is one minus the ball's distance to the finish divided by the distance from start to
// finish, height included. From (0, 0.5, 0) to (0, 1, 100) the midpoint is (0, 0.75, 50), which
// gives 0.5. At z = -50 the ball is about 150 away, so the raw share would be about -0.5 and is
// held at 0.
TEST(LevelManager, ProgressIsTheAirLineShareCoveredClampedToZeroAndOne) {
  struct Case {
    Vec3 ball;
    float progress;
  } cases[] = {
      {{0, 0.5f, 0}, 0.0f},    // at the start
      {{0, 0.75f, 50}, 0.5f},  // halfway along the air line
      {{0, 1, 100}, 1.0f},     // on the finish
      {{0, 0.5f, -50}, 0.0f},  // further away than at the start: never negative
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    TrackScene scene({.checkpoints = {}});
    TrackScene::Place(TrackScene::Ball(), c.ball, true);
    scene.world.AdvanceFrame(track_test::kFrame);
    EXPECT_NEAR(scene.level->levelProgress, c.progress, 1e-3f);
  }
}

// With start and finish on one spot the air line has no length, and dividing by it would give NaN.
// NaN equals nothing, so the exact comparison with 0 would catch it.
TEST(LevelManager, BallStartingOnTheFinishReportsNoProgress) {
  TrackScene scene({.ballStart = {0, 40, 100}, .finish = {0, 40, 100}, .checkpoints = {}});
  scene.RunFor(0.1f);
  EXPECT_EQ(scene.level->levelProgress, 0.0f);
}

TEST(LevelManager, ProgressFollowsTheRespawnedBall) {
  TrackScene scene({.checkpoints = {{{0, 1, 50}, 0}}});
  TrackScene::Place(TrackScene::Ball(), {0, 1, 50});
  // The ball needs a frame on the checkpoint for it to be taken; only then does the death below
  // bring it back to z = 50 and not to the start.
  scene.world.AdvanceFrame(track_test::kFrame);
  TrackScene::Ball().GetComponent<BallHealth>()->Dead();
  scene.RunFor(0.1f);
  EXPECT_NEAR(scene.level->levelProgress, 0.5f, 0.02f);
}

TEST(LevelManager, CountsCoinPickUpsOnly) {
  TrackScene scene;
  for (int i = 0; i < 3; ++i) Player::PickUp(PickType::Coin);
  Player::PickUp(PickType::Shield);
  EXPECT_EQ(scene.level->levelCoins, 3);
}

TEST(LevelManager, TimesTheRunFromStartToFinish) {
  TrackScene scene;
  // Cleared before the start, because the test expects the run's start event to be the very first
  // one recorded.
  AnalyticsService::ClearRecorded();
  scene.states->ChangeState(GameState::Start);
  auto* control = TrackScene::Ball().GetComponent<BallController>();
  // Input is switched on by hand so that the check after the finish sees it being switched off.
  control->canInput = true;
  // The run lasts 42.7 s, in steps of 0.1 s. The log and the score must both say 42: whole seconds
  // are cut off, not rounded to 43.
  scene.RunFor(42.7f, 0.1f);
  // The ball rolls into the finish line.
  TrackScene::Place(TrackScene::Ball(), scene.finish->transform().position());
  scene.world.AdvanceFrame(track_test::kFrame);
  EXPECT_EQ(GameStateManager::State(), GameState::Finish);
  EXPECT_FALSE(control->canInput);
  EXPECT_TRUE(scene.Logged("Finish level in 42 sec"));
  const auto events = AnalyticsService::Recorded();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().fields["status"], "start");
  EXPECT_EQ(events.back().fields["status"], "complete");
  EXPECT_EQ(events.back().fields["score"], 42);
}

TEST(LevelManager, NextLevelStoresTheLevelAfterThisAndLoadsTheNextScene) {
  struct Case {
    int nextLevel;
    int expectedScene;  // -1: the build index after the active one
  } cases[] = {
      {0, -1},
      {2, 2},  // a scene that sends the player elsewhere still stores level + 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nextLevel);
    TrackScene scene;
    // Six scenes are added so that the scene after the active one exists whichever way the case
    // goes. Each leaves an object with its own name, which proves that its content was built.
    for (int i = 0; i < 6; ++i)
      scene.world.AddScene({"Scene " + std::to_string(i), [i] { GameObject::Create("In scene " + std::to_string(i)); }});
    // Worked out before NextLevel is called, since loading changes which scene is active.
    const int expected = c.expectedScene < 0 ? Quorvane::Stuff::Loader::GetScene() + 1 : c.expectedScene;
    scene.level->level = 4;
    scene.level->nextLevel = c.nextLevel;
    scene.level->NextLevel();
    // The scene change takes effect when a frame runs, not inside NextLevel.
    scene.world.AdvanceFrame(track_test::kFrame);
    EXPECT_EQ(Player::GetLevel(), 5);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), expected);
    EXPECT_NE(GameObject::Find("In scene " + std::to_string(expected)), nullptr);
  }
}

TEST(FinishTrigger, RequestsFinishAtEveryEntryOfTheBall) {
  TrackScene scene;
  const Vec3 finish = scene.finish->transform().position();
  for (int entry = 0; entry < 2; ++entry) {
    TrackScene::Place(TrackScene::Ball(), finish, true);
    scene.world.AdvanceFrame(track_test::kFrame);
    // The ball is moved 5 units off the finish and given a frame there, so that the next placement
    // counts as a new entry and not as staying inside.
    TrackScene::Place(TrackScene::Ball(), finish + Vec3{0, 0, 5}, true);
    scene.world.AdvanceFrame(track_test::kFrame);
  }
  EXPECT_EQ(scene.Count("New state: Finish"), 2);
}
