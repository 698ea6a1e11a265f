// The chase camera on fixture scenes: the start glide hands steering to the ball exactly once, the follow
// holds still behind a resting ball, the look angle eases all the way, and the game state sets the camera's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BallScene.h"
#include "core/GameStateManager.h"
#include "core/PlayerOptions.h"

using namespace balltest;

namespace {
class CameraFollowTest : public BallScene {
 protected:
  // A resting ball on a floor, turned `yaw` degrees, and the camera with follow offsets that differ.
  void BuildScene(float yaw = 0) {
    world->Build([&] {
      CameraSettings& s = MakeSettings().cameraSettings;
      s.startOffset = {0, 10, -10};
      s.cameraOffset = {0, 3, -6};
      s.lookOffset = {0, 0, 2};
      cam = &MakeCamera();
      MakeFloor();
      ball = &MakeBall({2, 0.5f, 1});
      ball->transform().SetRotation(Quat::Euler(0, yaw, 0));
    });
    world->AdvanceFrame(kFrame);
  }
  CameraSettings& settings() { return GameSettings::Instance->cameraSettings; }
  float DistanceTo(const Vec3& offset) const {
    return Vec3::Distance(cam->transform().position(), ball->transform().position() + offset);
  }
  int Count(std::string_view text) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; }));
  }

  CameraFollow* cam = nullptr;
  BallController* ball = nullptr;
};
}  // namespace

TEST_F(CameraFollowTest, StartGlideEnablesInputOnceBehindTheBallThenFollows) {
  BuildScene(90);
  EXPECT_LT(DistanceTo(settings().startOffset), 1e-4f);  // placed at the start view at once
  cam->SetLookView(90);
  cam->SetState(CameraState::Start);
  EXPECT_TRUE(Logged("Set view on 90 angle"));
  EXPECT_FLOAT_EQ(settings().lookAngle, 90);

  // The final follow point at the goal angle: (0, 3, -6) turned right by 90 degrees.
  const Vec3 behind{-6, 3, 0};
  int frames = 0;
  while (!ball->canInput && frames < 600) {
    ASSERT_GT(DistanceTo(behind), 0.1f - 1e-4f) << "input enabled too late, at frame " << frames;
    world->AdvanceFrame(kFrame);
    ++frames;
  }
  ASSERT_TRUE(ball->canInput);
  EXPECT_LE(DistanceTo(behind), 0.1f + 1e-4f);
  EXPECT_EQ(cam->state, CameraState::Follow);

  // Once handed over, the camera never enables input again by itself.
  ball->canInput = false;
  RunFor(3);
  EXPECT_FALSE(ball->canInput);
  EXPECT_EQ(Count("Camera start follow"), 1);
}

// A respawned ball is shown from behind in the very first picture, whatever the camera was doing before.
TEST_F(CameraFollowTest, ANewTargetCutsToBehindTheBallAndHandsOverTheNextFrame) {
  BuildScene(90);
  settings().lookOffset = {0, 1, 0};
  cam->Shake(1, 0.35f);
  RunFor(0.2f);
  cam->SetNewTarget(ball->transform());
  EXPECT_TRUE(Logged("Set new target Ball for camera"));
  EXPECT_FLOAT_EQ(cam->lookAngle, 90);
  EXPECT_FLOAT_EQ(settings().lookAngle, 90);
  EXPECT_LT(DistanceTo({-6, 3, 0}), 1e-4f);
  const Vec3 view = cam->transform().rotation() * Vec3::Forward();
  EXPECT_NEAR(std::atan2(view.x, view.z) * Mathf::Rad2Deg, 90, 0.5f);
  EXPECT_FALSE(ball->canInput);
  world->AdvanceFrame(kFrame);
  EXPECT_TRUE(ball->canInput);
  EXPECT_EQ(cam->state, CameraState::Follow);
}

TEST_F(CameraFollowTest, FollowStaysStillBehindASlowBallButKeepsTurningToIt) {
  BuildScene();
  cam->state = CameraState::Follow;
  cam->transform().SetRotation(Quat::Euler(0, 120, 0));
  const Vec3 before = cam->transform().position();
  const Quat turnedAway = cam->transform().rotation();
  RunFor(1);
  EXPECT_EQ(cam->transform().position(), before);
  EXPECT_GT(Quat::Angle(turnedAway, cam->transform().rotation()), 30.0f);

  ball->gameObject().GetComponent<Rigidbody>()->SetVelocity({0, 0, 3});
  world->AdvanceFrame(kFrame);
  EXPECT_NE(cam->transform().position(), before);
}

TEST_F(CameraFollowTest, LookAngleEasesAllTheWayToItsGoal) {
  struct Case {
    float rate;
    float seconds;
  } cases[] = {
      {2, 12},     // float rounding must not leave the easing a few ulps short for good
      {60, 1.0f / 60},  // frame time × rate of 1: the angle jumps in one frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    NewRun();
    BuildScene();
    cam->smoothChangeAngle = c.rate;
    cam->SetLookView(90);
    RunFor(c.seconds);
    EXPECT_EQ(cam->lookAngle, 90.0f);
    EXPECT_FALSE(cam->isNewAngle);
    EXPECT_NEAR(cam->cameraOffset.x, -6, 1e-4f);
    EXPECT_NEAR(cam->cameraOffset.z, 0, 1e-4f);
  }
}

TEST_F(CameraFollowTest, ChangeViewHandsOverOnArrivalOrWhenTheAngleHasEased) {
  struct Case {
    float angleRate;
    bool arrivesFirst;
  } cases[] = {
      {0.01f, true},  // the angle barely moves: the glide ends when the camera is within 0.1
      {60, false},    // the angle is there in one frame: the camera hands over while still far
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angleRate);
    NewRun();
    BuildScene();
    cam->smoothChangeAngle = c.angleRate;
    cam->SetLookView(90);
    cam->state = CameraState::ChangeView;
    int frames = 0;
    while (cam->state == CameraState::ChangeView && frames < 900) {
      world->AdvanceFrame(kFrame);
      ++frames;
    }
    ASSERT_EQ(cam->state, CameraState::Follow);
    EXPECT_TRUE(ball->canInput);
    EXPECT_TRUE(Logged("Camera start follow"));
    if (c.arrivesFirst) {
      EXPECT_TRUE(cam->isNewAngle);
      EXPECT_LE(DistanceTo(cam->cameraOffset), 0.1f + 1e-4f);
    } else {
      EXPECT_EQ(frames, 1);
      EXPECT_GT(DistanceTo(cam->cameraOffset), 1.0f);
    }
  }
}

TEST_F(CameraFollowTest, GameStateSetsTheCameraState) {
  BuildScene();
  GameStateManager* manager = nullptr;
  world->Build([&] { manager = &GameObject::Create("GameStateManager").AddComponent<GameStateManager>(); });
  world->AdvanceFrame(kFrame);
  struct Case {
    GameState game;
    CameraState expected;
  } cases[] = {
      {GameState::Wait, CameraState::Wait},
      {GameState::Start, CameraState::Start},  // Play follows at once and changes nothing
      {GameState::Play, CameraState::ChangeView},
      {GameState::Pause, CameraState::ChangeView},
      {GameState::Restart, CameraState::ChangeView},
      {GameState::Respawn, CameraState::ChangeView},
      {GameState::Finish, CameraState::Swing},
      {GameState::Fail, CameraState::End},
      {GameState::Profile, CameraState::BallSelect},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.game));
    cam->state = CameraState::ChangeView;
    manager->ChangeState(c.game);
    EXPECT_EQ(cam->state, c.expected);
  }
}

// The finish swings the camera round to the ball's front, at its distance, still looking at it; reduced motion
// keeps the picture where the chase left it.
TEST_F(CameraFollowTest, FinishSwingsRoundTheBallUnlessMotionIsReduced) {
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
    NewRun();
    PlayerOptions::SaveReducedMotion(reduced);
    BuildScene();
    GameStateManager* manager = nullptr;
    world->Build([&] { manager = &GameObject::Create("GameStateManager").AddComponent<GameStateManager>(); });
    RunFor(5);
    const Vec3 before = cam->transform().position() - ball->transform().position();
    manager->ChangeState(GameState::Finish);
    RunFor(4);
    const Vec3 after = cam->transform().position() - ball->transform().position();
    const Vec3 flatBefore{before.x, 0, before.z}, flatAfter{after.x, 0, after.z};
    const float turned = std::acos(std::clamp(Vec3::Dot(flatBefore.Normalized(), flatAfter.Normalized()), -1.0f,
                                              1.0f)) * Mathf::Rad2Deg;
    if (reduced) {
      EXPECT_EQ(cam->state, CameraState::End);
      EXPECT_LT(turned, 0.5f);
    } else {
      EXPECT_EQ(cam->state, CameraState::Swing);
      EXPECT_GT(turned, 120.0f);
      EXPECT_NEAR(after.Magnitude(), before.Magnitude(), 0.05f * before.Magnitude());
      const Vec3 toBall = (ball->transform().position() - cam->transform().position()).Normalized();
      EXPECT_GT(Vec3::Dot(cam->transform().forward(), toBall), 0.95f);
    }
  }
}

TEST_F(CameraFollowTest, ProfileViewsCloseInOnTheBall) {
  BuildScene();
  settings().ballSelectOffset = {0, 1, -2};
  cam->BallSelect();
  RunFor(5);
  EXPECT_LT(DistanceTo(settings().ballSelectOffset), 0.01f);
  // Looking at the ball itself, not past it.
  const Vec3 toBall = (ball->transform().position() - cam->transform().position()).Normalized();
  EXPECT_GT(Vec3::Dot(cam->transform().forward(), toBall), 0.9999f);
}
