/*
 * Loses a ball on a small track and checks what replaces it. Each test builds its own scene, then
 * either calls Dead() or places the ball below the fall line and advances frames. Dead() acts at
 * once on lives, input and the new ball, while the old ball stays until the next frame has run.
 * Lives are therefore read before the loss, and balls are counted only after a frame.
 */
#include <gtest/gtest.h>

#include "TrackFixture.h"

using track_test::TrackScene;

TEST(BallHealth, FallingToMinusFiveRespawnsAtTheLastCheckpointWithALifeLess) {
  struct Case {
    float height;
    bool respawns;
  } cases[] = {
      {-5.0f, true},    // the fall line itself counts
      {-4.99f, false},  // just above it the ball is still in play
      {-30.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    TrackScene scene;
    TrackScene::Place(TrackScene::Ball(), {0, 0.5f, 20});
    scene.world.AdvanceFrame(track_test::kFrame);
    // Guards the setup: unless checkpoint 0 has been taken, the new ball would not appear at the
    // spawn point compared below.
    ASSERT_EQ(scene.manager->lastIndex, 0);
    const int lives = Player::GetLifes();
    GameObject* old = &TrackScene::Ball();
    TrackScene::Place(*old, {0, c.height, 60}, true);
    // The Ref turns false once the object is destroyed; the raw pointer could not tell.
    Ref<GameObject> oldRef = old;
    scene.world.AdvanceFrame(track_test::kFrame);
    scene.world.AdvanceFrame(track_test::kFrame);
    EXPECT_EQ(Player::GetLifes(), c.respawns ? lives - 1 : lives);
    // Checks both directions: at -5 and -30 the old ball must be gone, at -4.99 the very same ball
    // must survive.
    EXPECT_EQ(static_cast<bool>(oldRef), !c.respawns);
    EXPECT_EQ(TrackScene::BallCount(), 1);
    if (c.respawns) {
      const Vec3 spawn = scene.points[0]->spawnPoint->transform().position();
      EXPECT_LT(Vec3::Distance(TrackScene::Ball().transform().position(), spawn), 0.1f);
      EXPECT_NEAR(TrackScene::Ball().transform().eulerAngles().y, 90.0f, 0.5f);
      EXPECT_EQ(TrackScene::Ball().transform().parent(), &scene.balls->transform());
    }
  }
}

TEST(BallHealth, DeadTakesALifeStopsInputAndReplacesTheBall) {
  TrackScene scene;
  GameObject& ball = TrackScene::Ball();
  Ref<GameObject> old = &ball;
  auto* control = ball.GetComponent<BallController>();
  // Switched on first, so that finding it off afterwards proves Dead() cleared it.
  control->canInput = true;
  const int lives = Player::GetLifes();
  ball.GetComponent<BallHealth>()->Dead();
  EXPECT_FALSE(control->canInput);
  EXPECT_EQ(Player::GetLifes(), lives - 1);
  // The new ball exists at once, under the spawn parent; no checkpoint taken yet: at the level's start.
  ASSERT_EQ(scene.balls->transform().childCount(), 2);
  // Child 0 is still the old ball, so the new one is child 1.
  GameObject& fresh = scene.balls->transform().GetChild(1)->gameObject();
  EXPECT_EQ(fresh.transform().position(), (Vec3{0, 0.5f, 0}));
  EXPECT_TRUE(fresh.GetComponent<BallHealth>()->canDead);
  EXPECT_EQ(fresh.GetComponent<BallController>()->speedMulti, 1.0f);
  scene.world.AdvanceFrame(track_test::kFrame);
  EXPECT_FALSE(old);
  EXPECT_EQ(TrackScene::BallCount(), 1);
}

TEST(BallHealth, ShieldIgnoresHazardsButNotAFall) {
  TrackScene scene;
  GameObject& ball = TrackScene::Ball();
  Ref<GameObject> old = &ball;
  ball.GetComponent<BoosterEffects>()->SetShield(true);
  auto* control = ball.GetComponent<BallController>();
  control->canInput = true;
  const int lives = Player::GetLifes();

  ball.GetComponent<BallHealth>()->Dead();
  scene.world.AdvanceFrame(track_test::kFrame);
  // The shielded hit changes nothing: same ball, input still on.
  EXPECT_TRUE(old);
  EXPECT_TRUE(control->canInput);

  TrackScene::Place(ball, {0, -6, 0}, true);
  scene.world.AdvanceFrame(track_test::kFrame);
  scene.world.AdvanceFrame(track_test::kFrame);
  EXPECT_FALSE(old);
  EXPECT_EQ(TrackScene::BallCount(), 1);
  // The fall replaced the ball, yet the shield saved the life.
  EXPECT_EQ(Player::GetLifes(), lives);
}

TEST(BallHealth, LosingTheLastLifeFailsAndStillSpawnsABall) {
  TrackScene scene;
  while (Player::GetLifes() > 1) Player::GetHit();
  // Exactly one life is left here, so this loss takes the count to 0 and the state to Fail.
  TrackScene::Ball().GetComponent<BallHealth>()->Dead();
  EXPECT_EQ(Player::GetLifes(), 0);
  EXPECT_EQ(GameStateManager::State(), GameState::Fail);
  scene.world.AdvanceFrame(track_test::kFrame);
  EXPECT_EQ(TrackScene::BallCount(), 1);
}

TEST(BallHealth, ABallHitTwiceInOneFrameIsLostOnce) {
  TrackScene scene;
  GameObject& ball = TrackScene::Ball();
  const int lives = Player::GetLifes();
  ball.GetComponent<BallHealth>()->Dead();
  // The old ball still exists at this point, so the repeated call reaches the same component and
  // must have no effect.
  ball.GetComponent<BallHealth>()->Dead();
  // ...and it falls below the line in the same frame.
  TrackScene::Place(ball, {0, -6, 0}, true);
  scene.world.AdvanceFrame(track_test::kFrame);
  // One life for three causes: two hits and a fall.
  EXPECT_EQ(Player::GetLifes(), lives - 1);
  EXPECT_EQ(TrackScene::BallCount(), 1);
}
