// The ball on real physics: pushes follow the joystick turned to the camera's look angle, the keyboard takes
// over when the joystick is idle, slopes bend the push, and nothing moves before the camera lets it.
#include <gtest/gtest.h>

#include <cmath>

#include "BallScene.h"
#include "engine/InputFeed.h"
#include "platform/Input.h"
#include "platform/PlayerPrefs.h"

using namespace balltest;

namespace {
struct Floating {
  BallController* ball = nullptr;
  CameraFollow* cam = nullptr;
  StepCounter* steps = nullptr;
  Rigidbody* body() const { return ball->gameObject().GetComponent<Rigidbody>(); }
};


class BallControllerTest : public BallScene {
 protected:
  // A weightless ball in empty space, so every push shows undisturbed in its velocity; the camera is frozen
  // so the look angle stays where the test puts it.
  Floating BuildFloating() {
    Floating f;
    world->Build([&] {
      MakeSettings();
      MakeInputCanvas();
      f.cam = &MakeCamera();
      f.ball = &MakeBall({0, 10, 0});
      f.ball->gameObject().GetComponent<Rigidbody>()->SetUseGravity(false);
      f.steps = &f.ball->gameObject().AddComponent<StepCounter>();
    });
    f.cam->state = CameraState::End;
    world->AdvanceFrame(kFrame);
    f.ball->canInput = true;
    return f;
  }
};
}  // namespace

TEST_F(BallControllerTest, FullJoystickPushAcceleratesAlongTheLookDirection) {
  struct Case {
    float lookAngle;
    Vec2 stick;
    Vec3 expected;  // unit direction of travel
  } cases[] = {
      {0, {0, 1}, {0, 0, 1}},     // up the screen is away from the camera
      {90, {0, 1}, {1, 0, 0}},    // camera turned right: up pushes along +x
      {-90, {0, 1}, {-1, 0, 0}},  // a left turn is not wrapped
      {0, {1, 0}, {1, 0, 0}},     // right on the stick is right of the camera
      {90, {1, 0}, {0, 0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lookAngle);
    NewRun();
    Floating f = BuildFloating();
    f.cam->lookAngle = c.lookAngle;
    PushJoystick(c.stick);
    const int before = f.steps->steps;
    const Vec3 v0 = f.body()->velocity();
    RunFor(0.5f);
    const Vec3 dv = f.body()->velocity() - v0;
    // The defaults give an impulse of 1 per step on a ball of mass 1.
    const float expectedSpeed = static_cast<float>(f.steps->steps - before);
    EXPECT_NEAR(dv.x, c.expected.x * expectedSpeed, 1e-3f);
    EXPECT_NEAR(dv.y, 0, 1e-3f);
    EXPECT_NEAR(dv.z, c.expected.z * expectedSpeed, 1e-3f);
  }
}

TEST_F(BallControllerTest, KeyboardTakesOverWhenTheJoystickIsIdleAndDiagonalsAreNotClamped) {
  Floating f = BuildFloating();
  f.ball->speedMulti = 2;
  engine::InputFeed::KeyDown(KeyCode::W);
  engine::InputFeed::KeyDown(KeyCode::D);
  RunFor(1);  // long enough for the smoothed axes to reach 1
  ASSERT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
  ASSERT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
  const int before = f.steps->steps;
  const Vec3 v0 = f.body()->velocity();
  RunFor(0.5f);
  const Vec3 dv = f.body()->velocity() - v0;
  const float perStep = std::sqrt(2.0f) * 2;  // length √2 of the diagonal times speedMulti
  const float n = static_cast<float>(f.steps->steps - before);
  EXPECT_NEAR(dv.Magnitude(), perStep * n, 1e-3f);
  EXPECT_NEAR(dv.x, dv.z, 1e-4f);
}

TEST_F(BallControllerTest, WithoutCanInputNothingMovesTheBall) {
  BallController* ball = nullptr;
  world->Build([&] {
    MakeSettings();
    MakeInputCanvas();
    MakeCamera();
    MakeFloor();
    ball = &MakeBall({0, 0.5f, 0});
  });
  // The camera never starts a glide (no game state, no new target), so the ball keeps canInput false.
  world->AdvanceFrame(kFrame);
  ASSERT_FALSE(ball->canInput);
  PushJoystick({0, 1});
  engine::InputFeed::KeyDown(KeyCode::D);
  engine::InputFeed::KeyDown(KeyCode::Space);
  RunFor(1);
  const Vec3 p = ball->transform().position();
  EXPECT_NEAR(p.x, 0, 1e-3f);
  EXPECT_NEAR(p.z, 0, 1e-3f);
  EXPECT_NEAR(p.y, 0.5f, 0.02f);
  EXPECT_FALSE(ball->canInput);
}

TEST_F(BallControllerTest, SpaceHopsOnlyFromTheGround) {
  struct Case {
    float height;
    bool hops;
    // The frame after the press: a short one runs no physics step, and the press must wait for the next.
    float nextFrame = kFrame;
  } cases[] = {{0.5f, true}, {4.0f, false}, {0.5f, true, 0.004f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.height << " then a frame of " << c.nextFrame);
    NewRun();
    BallController* ball = nullptr;
    world->Build([&] {
      MakeSettings();
      MakeInputCanvas();
      MakeCamera().state = CameraState::End;
      MakeFloor();
      ball = &MakeBall({0, c.height, 0});
    });
    world->AdvanceFrame(kFrame);
    world->AdvanceFrame(kFrame);
    ball->canInput = true;
    engine::InputFeed::KeyDown(KeyCode::Space);
    world->AdvanceFrame(kFrame);  // latches the press
    engine::InputFeed::KeyUp(KeyCode::Space);
    world->AdvanceFrame(c.nextFrame);
    if (c.nextFrame != kFrame) world->AdvanceFrame(kFrame);
    const float vy = ball->gameObject().GetComponent<Rigidbody>()->velocity().y;
    if (c.hops) EXPECT_GT(vy, 15.0f);  // an impulse of 20 on mass 1, less a step or two of gravity
    else EXPECT_LT(vy, 0.0f);
  }
}

TEST_F(BallControllerTest, SlopesSteeperThanTheLimitBendThePushAlongTheSurface) {
  struct Case {
    float tilt;
    float climb;  // share of the push that goes up or down
  } cases[] = {
      {0, 0},
      {5, 0},                                 // at the limit: still flat ground
      {6, std::sin(6 * Mathf::Deg2Rad)},      // follows the surface
      {20, std::sin(20 * Mathf::Deg2Rad)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tilt);
    NewRun();
    BallController* ball = nullptr;
    world->Build([&] {
      MakeSettings();
      MakeFloor(c.tilt);
      // Just above the surface at the origin, within reach of the slope test.
      ball = &MakeBall({0, 0.55f / std::cos(c.tilt * Mathf::Deg2Rad), 0});
      ball->gameObject().GetComponent<Rigidbody>()->SetUseGravity(false);
    });
    world->AdvanceFrame(kFrame);
    Rigidbody& body = *ball->gameObject().GetComponent<Rigidbody>();
    body.SetVelocity(Vec3::Zero());
    ball->MoveBall(Vec3::Forward(), 1);
    const Vec3 v = body.velocity();
    ASSERT_GT(v.Magnitude(), 0.5f);
    EXPECT_NEAR(std::fabs(v.y) / v.Magnitude(), c.climb, 1e-3f);
    EXPECT_NEAR(v.x, 0, 1e-4f);
  }
}

// A ball grown by a booster rolls on a platform further below its centre than the collider's own radius.
TEST_F(BallControllerTest, GroundTestFollowsTheBallsScale) {
  for (float scale : {0.5f, 1.0f, 2.0f, 3.0f}) {
    SCOPED_TRACE(scale);
    NewRun();
    BallController* ball = nullptr;
    world->Build([&] {
      MakeSettings();
      MakeFloor();
      ball = &MakeBall({0, 0.5f * scale, 0}, scale);
    });
    RunFor(0.2f);
    EXPECT_TRUE(ball->IsGrounded());
    EXPECT_EQ(ball->state, BallState::Idle);
  }
}

TEST_F(BallControllerTest, TorqueModeRollsTheBallTowardTheInput) {
  Floating f = BuildFloating();
  GameSettings::Instance->ballSettings.moveMode = AddType::Torque;
  PushJoystick({0, 1});
  RunFor(0.2f);
  const Vec3 w = f.body()->angularVelocity();
  // Rolling toward +z spins about +x, capped by the settings.
  EXPECT_GT(w.x, 1.0f);
  EXPECT_NEAR(w.z, 0, 1e-3f);
  EXPECT_LE(w.Magnitude(), GameSettings::Instance->ballSettings.maxAngularVelocity + 1e-3f);
  EXPECT_EQ(f.ball->moveMode, AddType::Torque);
}

TEST_F(BallControllerTest, ABallStartedBeforeTheInputPanelStillSteersByItsJoystick) {
  BallController* ball = nullptr;
  world->Build([&] {
    MakeSettings();
    MakeCamera().state = CameraState::End;
    ball = &MakeBall({0, 10, 0});
    ball->gameObject().GetComponent<Rigidbody>()->SetUseGravity(false);
    MakeInputCanvas();
  });
  world->AdvanceFrame(kFrame);
  ball->canInput = true;
  PushJoystick({1, 0});
  RunFor(0.2f);
  EXPECT_GT(ball->gameObject().GetComponent<Rigidbody>()->velocity().x, 1.0f);
}

// The stored steering sensitivity scales the push across the view, never past a full deflection, and leaves
// the push ahead alone; the ball takes it when it starts.
TEST_F(BallControllerTest, SteeringSensitivityScalesOnlyTheSidewaysPush) {
  struct Case {
    int percent;
    float expectedSide;  // velocity change across the view per step, for half a deflection right
  } cases[] = {
      {100, 0.5f},
      {50, 0.25f},
      {200, 1.0f},
      {400, 0.5f},  // stored past the range: the default 100 %
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    NewRun();
    PlayerPrefs::SetInt("steer_sensitivity", c.percent);
    Floating f = BuildFloating();
    PushJoystick({0.5f, 0.5f});
    const int before = f.steps->steps;
    const Vec3 v0 = f.body()->velocity();
    RunFor(0.5f);
    const Vec3 dv = f.body()->velocity() - v0;
    const float n = static_cast<float>(f.steps->steps - before);
    EXPECT_NEAR(dv.x, c.expectedSide * n, 1e-2f);
    EXPECT_NEAR(dv.z, 0.5f * n, 1e-2f);
  }
}
