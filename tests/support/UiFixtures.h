#pragma once
// Small widget scenes for the user-interface, input and script tests. The screen is 540 x 960, so the
// reference canvas (1080 x 1920) is drawn at half size: canvas point p is screen point p / 2.

#include <gtest/gtest.h>

#include <string>

#include "ScopedWorld.h"
#include "engine/InputFeed.h"
#include "engine/World.h"
#include "platform/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/RectTransform.h"

namespace uitest {
constexpr float kFrame = 1.0f / 60.0f;

// Every widget test runs on the same half-size portrait screen.
class UiScene : public ::testing::Test {
 protected:
  void SetUp() override { engine::InputFeed::SetScreenSize(540, 960); }
  ScopedWorld world;
};

inline GameObject& MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
  GameObject& obj = GameObject::Create(name);
  obj.AddComponent<Canvas>().sortOrder = sortOrder;
  obj.AddComponent<RectTransform>();
  return obj;
}

// A widget with an image, its centre at `centre` (canvas pixels, from the parent's bottom-left corner).
inline GameObject& MakeWidget(const std::string& name, Transform& parent, Vec2 centre, Vec2 size) {
  GameObject& obj = GameObject::Create(name, &parent);
  obj.AddComponent<RectTransform>().Place({0, 0}, size, centre);
  obj.AddComponent<Image>();
  return obj;
}

inline Button& MakeButton(const std::string& name, Transform& parent, Vec2 centre, Vec2 size = {200, 100}) {
  return MakeWidget(name, parent, centre, size).AddComponent<Button>();
}

// A full-screen joystick area whose base is 200 canvas pixels wide (radius 100).
inline Joystick& MakeJoystick(Transform& parent) {
  GameObject& area = GameObject::Create("Joystick", &parent);
  area.AddComponent<RectTransform>().Stretch();
  area.AddComponent<Image>().color = Color::Clear();
  auto& joystick = area.AddComponent<Joystick>();
  GameObject& base = MakeWidget("Base", area.transform(), {0, 0}, {200, 200});
  GameObject& knob = MakeWidget("Handle", base.transform(), {0, 0}, {80, 80});
  knob.GetComponent<RectTransform>()->anchorMin = knob.GetComponent<RectTransform>()->anchorMax = {0.5f, 0.5f};
  joystick.background = base.GetComponent<RectTransform>();
  joystick.handle = knob.GetComponent<RectTransform>();
  return joystick;
}

// Feeds a pointer event at a canvas point of the half-size test screen.
inline void Down(Vec2 canvas) { engine::InputFeed::PointerDown(canvas.x / 2, canvas.y / 2); }
inline void Move(Vec2 canvas) { engine::InputFeed::PointerMove(canvas.x / 2, canvas.y / 2); }
inline void Up(Vec2 canvas) { engine::InputFeed::PointerUp(canvas.x / 2, canvas.y / 2); }

// Press and release at one canvas point; the release latches in the frame after the press.
inline void Click(engine::World& world, Vec2 canvas) {
  Down(canvas);
  Up(canvas);
  world.AdvanceFrame(kFrame);
  world.AdvanceFrame(kFrame);
}
}  // namespace uitest
