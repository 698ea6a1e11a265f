// A view trigger on a fixture track: the ball rolling through turns the look angle, and after it leaves the
// trigger stays deaf for three seconds of game time, paused time not counting.
#include <gtest/gtest.h>

#include "BallScene.h"
#include "level/ChangeViewTrigger.h"

using namespace balltest;

namespace {
using ChangeViewTriggerTest = BallScene;
}  // namespace

TEST_F(ChangeViewTriggerTest, TurnsTheViewAndRearmsAfterThreeSecondsOfGameTime) {
  struct Case {
    ViewType view;
    float expected;
  } cases[] = {{ViewType::Right, 90}, {ViewType::Left, -90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.view));
    NewRun();
    CameraFollow* cam = nullptr;
    BallController* ball = nullptr;
    ChangeViewTrigger* trigger = nullptr;
    world->Build([&] {
      MakeSettings().cameraSettings.cameraOffset = {0, 3, -6};
      cam = &MakeCamera();
      ball = &MakeBall({0, 0.5f, 0});
      ball->gameObject().GetComponent<Rigidbody>()->SetUseGravity(false);
      GameObject& volume = GameObject::Create("Bend");
      volume.transform().SetPosition({0, 0.5f, 5});
      auto& box = volume.AddComponent<BoxCollider>();
      box.SetSize({4, 4, 1});
      box.SetTrigger(true);
      trigger = &volume.AddComponent<ChangeViewTrigger>();
      trigger->newView = c.view;
    });
    world->AdvanceFrame(kFrame);
    Rigidbody& body = *ball->gameObject().GetComponent<Rigidbody>();
    body.SetVelocity({0, 0, 4});

    int frames = 0;
    while (cam->state != CameraState::ChangeView && frames++ < 120) world->AdvanceFrame(kFrame);
    ASSERT_EQ(cam->state, CameraState::ChangeView);
    EXPECT_TRUE(Logged("Change view trigger"));
    EXPECT_EQ(cam->newAngle, c.expected);
    EXPECT_EQ(GameSettings::Instance->cameraSettings.lookAngle, c.expected);

    while (trigger->isActive && frames++ < 240) world->AdvanceFrame(kFrame);
    ASSERT_FALSE(trigger->isActive);  // the ball has left
    body.SetVelocity(Vec3::Zero());
    RunFor(2.9f);
    EXPECT_FALSE(trigger->isActive);
    world->SetTimeScale(0);
    RunFor(2);
    EXPECT_FALSE(trigger->isActive);  // the pause menu stops the wait
    world->SetTimeScale(1);
    RunFor(0.2f);
    EXPECT_TRUE(trigger->isActive);

    // Back through once the view has settled at the angle this trigger set: no second turn.
    RunFor(8);
    ASSERT_EQ(cam->lookAngle, c.expected);
    ball->transform().SetPosition({0, 0.5f, 0});
    body.SetVelocity({0, 0, 4});
    lines.clear();
    RunFor(2);
    EXPECT_TRUE(Logged("Change view trigger"));
    EXPECT_EQ(cam->newAngle, c.expected);
    EXPECT_EQ(cam->state, CameraState::Follow);
  }
}
