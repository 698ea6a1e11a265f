#pragma once
// Fixture scenes for the ball, the chase camera and the input panel: real physics, a floor, the scene's
// settings, a main camera with its chase component and a ball, built in the order a level holds them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GameCoreTestSupport.h"
#include "UiFixtures.h"
#include "core/GameSettings.h"
#include "level/BallController.h"
#include "level/CameraFollow.h"
#include "level/InputCanvas.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"

namespace balltest {
using gamecore_test::kFrame;

// Counts physics steps, so expectations follow the game time that really passed.
class StepCounter : public Component {
 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

class BallScene : public gamecore_test::GameCoreTest {
 protected:
  void SetUp() override { engine::InputFeed::SetScreenSize(540, 960); }

  GameSettings& MakeSettings() { return GameObject::Create("GameSettings").AddComponent<GameSettings>(); }

  CameraFollow& MakeCamera() {
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    return cam.AddComponent<CameraFollow>();
  }

  // A floor whose top face is at height 0, tilted about x by `tilt` degrees.
  GameObject& MakeFloor(float tilt = 0) {
    GameObject& floor = GameObject::Create("Floor");
    floor.SetTag("Platform");
    floor.transform().SetPositionAndRotation({0, -0.5f, 0}, Quat::Euler(tilt, 0, 0));
    floor.AddComponent<BoxCollider>().SetSize({100, 1, 100});
    return floor;
  }

  // The input panel with a full-screen floating joystick (base radius 100 canvas pixels).
  InputCanvas& MakeInputCanvas() {
    GameObject& canvas = uitest::MakeCanvas("InputCanvas");
    auto& input = canvas.AddComponent<InputCanvas>();
    GameObject& panel = GameObject::Create("InputPanel", &canvas.transform());
    panel.AddComponent<RectTransform>().Stretch();
    input.inputPanel = &panel;
    input.joystick = &uitest::MakeJoystick(panel.transform());
    input.visual.push_back(input.joystick->gameObject().GetComponent<Image>());
    input.visual.push_back(input.joystick->background->gameObject().GetComponent<Image>());
    return input;
  }

  BallController& MakeBall(const Vec3& position, float scale = 1) {
    GameObject& ball = GameObject::Create("Ball");
    ball.SetTag("Player");
    ball.transform().SetPosition(position);
    ball.transform().SetLocalScale(Vec3::One() * scale);
    ball.AddComponent<SphereCollider>().SetRadius(0.5f);
    ball.AddComponent<Rigidbody>();
    return ball.AddComponent<BallController>();
  }

  // Holds the joystick at (h, v) of its radius, pressed from the screen's centre. Input belongs to the
  // test's World, so nothing needs letting go afterwards.
  void PushJoystick(Vec2 hv) {
    const Vec2 centre{540, 960};
    uitest::Down(centre);
    uitest::Move(centre + hv * 100.0f);
    world->AdvanceFrame(kFrame);
  }
};
}  // namespace balltest
