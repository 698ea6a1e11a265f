/*
 * Runs a small track with two checkpoints and checks what crossing a gate, spawning a ball and
 * skipping ahead do to the spawn point, lives, log and analytics. Tests build their own TrackScene
 * and then either put the ball into a gate for a frame or call the manager directly. The life and
 * pick counts are static on Player, so they are read first and compared as a difference rather
 * than as fixed numbers.
 */
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "platform/AnalyticsService.h"

using track_test::TrackScene;

namespace {
// Rolls the ball through a checkpoint's gate by putting it there for a frame.
void Cross(TrackScene& scene, const CheckPoint& point) {
  TrackScene::Place(TrackScene::Ball(), point.transform().position());
  // Placing the ball just moves it; this frame runs the game's reaction, so callers can check the
  // outcome as soon as Cross returns.
  scene.world.AdvanceFrame(track_test::kFrame);
}
}  // namespace

TEST(CheckpointManager, CheckpointsMoveTheSpawnPointAndGrantLives) {
  TrackScene scene;
  ASSERT_EQ(scene.manager->checkPoints.size(), 2u);
  // -1 means that no checkpoint has been reached yet, which leaves index 0 as the next one.
  EXPECT_EQ(scene.manager->lastIndex, -1);
  const int lives = Player::GetLifes();
  const int picks = Player::picks[PickType::Life];

  Cross(scene, *scene.points[0]);
  Cross(scene, *scene.points[1]);
  EXPECT_EQ(scene.manager->lastIndex, 1);
  // One life and one life pick per gate: two crossings raise both counts by 2.
  EXPECT_EQ(Player::GetLifes(), lives + 2);
  EXPECT_EQ(Player::picks[PickType::Life], picks + 2);
  EXPECT_EQ(scene.manager->spawnPosition, scene.points[1]->spawnPoint->transform().position());
  EXPECT_NEAR(scene.manager->spawnRotation.EulerAngles().y, 180.0f, 0.01f);
  EXPECT_FALSE(scene.points[1]->spawnPoint->activeSelf());
  EXPECT_TRUE(scene.points[1]->active->activeSelf());
  EXPECT_TRUE(scene.points[1]->pickUp->activeSelf());

  // Rolling back through the first one changes nothing: it is taken.
  Cross(scene, *scene.points[0]);
  EXPECT_EQ(scene.manager->lastIndex, 1);
  EXPECT_EQ(Player::GetLifes(), lives + 2);

  // The flash goes after 3 s of game time; the taken look stays.
  scene.RunFor(2.9f);
  // The flash started at the second crossing, so it is still on after 2.9 s and gone at about 3.1
  // s.
  EXPECT_TRUE(scene.points[1]->pickUp->activeSelf());
  scene.RunFor(0.2f);
  EXPECT_FALSE(scene.points[1]->pickUp->activeSelf());
  EXPECT_TRUE(scene.points[1]->active->activeSelf());
}

TEST(CheckpointManager, TheMostRecentCheckpointWinsNotTheFurthest) {
  TrackScene scene;
  Cross(scene, *scene.points[1]);
  // The first gate is still untaken here, unlike in the test above, so crossing it moves lastIndex
  // back from 1 to 0.
  Cross(scene, *scene.points[0]);
  EXPECT_EQ(scene.manager->lastIndex, 0);
  EXPECT_EQ(scene.manager->spawnPosition, scene.points[0]->spawnPoint->transform().position());
}

TEST(CheckpointManager, SpawnPlayerCreatesABallAimsTheCameraAndAnnounces) {
  TrackScene scene;
  int spawned = 0;
  // The counter's address is the key for Remove. The event is static, so the lambda has to be
  // taken off before the local counter it refers to goes away.
  CheckpointManager::OnPlayerSpawn.Add(&spawned, [&] { ++spawned; });
  scene.manager->SpawnPlayer();
  CheckpointManager::OnPlayerSpawn.Remove(&spawned);
  EXPECT_EQ(spawned, 1);
  // The scene starts with one ball, so the spawned one is the second child. Stopping here keeps
  // GetChild(1) from asking for a child that does not exist.
  ASSERT_EQ(scene.balls->transform().childCount(), 2);
  GameObject& fresh = scene.balls->transform().GetChild(1)->gameObject();
  EXPECT_TRUE(scene.Logged("Set new target " + fresh.name() + " for camera"));
  EXPECT_EQ(fresh.transform().position(), (Vec3{0, 0.5f, 0}));
}

TEST(CheckpointManager, NextPointSkipsToTheFollowingCheckpoint) {
  TrackScene scene;
  AnalyticsService::ClearRecorded();
  const int lives = Player::GetLifes();
  scene.manager->NextPoint();
  EXPECT_EQ(scene.manager->lastIndex, 0);
  EXPECT_EQ(Player::GetLifes(), lives + 1);
  EXPECT_EQ(scene.balls->transform().childCount(), 2);
  EXPECT_EQ(scene.balls->transform().GetChild(1)->position(), scene.points[0]->spawnPoint->transform().position());
  // A skip does not take the checkpoint itself.
  EXPECT_TRUE(scene.points[0]->canCheck);
  const auto events = AnalyticsService::Recorded();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().fields["event"], "Skip");
  // The event carries the index from before the skip, so it says -1 although lastIndex is 0 by
  // now.
  EXPECT_EQ(events.back().fields["fields"]["lastCheckpoint"], -1);
}

TEST(CheckpointManager, NextPointAfterTheLastCheckpointOnlyWarns) {
  TrackScene scene;
  Cross(scene, *scene.points[1]);
  const int lives = Player::GetLifes();
  const Vec3 spawn = scene.manager->spawnPosition;
  scene.manager->NextPoint();
  EXPECT_EQ(scene.manager->lastIndex, 1);
  EXPECT_EQ(scene.manager->spawnPosition, spawn);
  EXPECT_EQ(Player::GetLifes(), lives);
  // Still the one ball of the scene: a refused skip spawns nothing.
  EXPECT_EQ(scene.balls->transform().childCount(), 1);
  EXPECT_TRUE(scene.Logged("No checkpoint after 1: nothing to skip to"));
}

TEST(CheckpointManager, AChildWithoutACheckpointIsLeftOutWithAWarning) {
  TrackScene scene({.extra = [] {
    GameObject::Create("Sign", &GameObject::Find("Checkpoints")->transform());
  }});
  EXPECT_EQ(scene.manager->checkPoints.size(), 2u);
  EXPECT_TRUE(scene.Logged("Checkpoint list: Sign holds no checkpoint, left out"));
}
