// Every finger its own control: a thumb on the joystick and a second finger on a button over it, pressed and
// lifted in every order, never move each other's control; the plain "button 0" follows the first finger only.
#include <gtest/gtest.h>

#include "UiFixtures.h"
#include "engine/WidgetInput.h"
#include "platform/Input.h"

using namespace uitest;

namespace {
constexpr int kThumb = 1, kFinger = 2;

void Finger(int id, bool down, Vec2 canvas) {
  if (down) engine::InputFeed::PointerDown(canvas.x / 2, canvas.y / 2, 0, true, id);
  else engine::InputFeed::PointerUp(canvas.x / 2, canvas.y / 2, 0, true, id);
}
void Drag(int id, Vec2 canvas) { engine::InputFeed::PointerMove(canvas.x / 2, canvas.y / 2, true, id); }

struct ButtonOverStick : UiScene {
  void SetUp() override {
    UiScene::SetUp();
    world.Build([&] {
      GameObject& canvas = MakeCanvas();
      joystick = &MakeJoystick(canvas.transform());
      button = &MakeButton("Hop", canvas.transform(), kButtonAt);
      button->onClick.Add(this, [this] { ++clicks; });
    });
    world.AdvanceFrame(kFrame);
  }
  static constexpr Vec2 kStickAt{300, 500}, kButtonAt{900, 400};
  Joystick* joystick = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};
}  // namespace

TEST_F(ButtonOverStick, ASecondFingerPressesTheButtonAndLeavesTheThumbsStickAlone) {
  Finger(kThumb, true, kStickAt);
  world.AdvanceFrame(kFrame);
  Drag(kThumb, kStickAt + Vec2{100, 0});
  world.AdvanceFrame(kFrame);
  ASSERT_NEAR(joystick->Horizontal(), 1, 1e-4);
  const Vec2 knob = joystick->handle->anchoredPosition;

  // The second finger goes down on the button, slides on it and lifts, over several frames, while the thumb
  // stays still: the button is clicked, the stick neither jumps nor follows.
  Finger(kFinger, true, kButtonAt);
  world.AdvanceFrame(kFrame);
  EXPECT_TRUE(joystick->HeldBy(kThumb));
  Drag(kFinger, kButtonAt + Vec2{10, 10});
  world.AdvanceFrame(kFrame);
  Finger(kFinger, false, kButtonAt + Vec2{10, 10});
  world.AdvanceFrame(kFrame);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(joystick->Horizontal(), 1, 1e-4);
  EXPECT_EQ(joystick->handle->anchoredPosition, knob);

  // A press of the second finger inside the stick's own area does not take the stick from the thumb.
  Finger(kFinger, true, {500, 1500});
  world.AdvanceFrame(kFrame);
  Drag(kFinger, {400, 1500});
  world.AdvanceFrame(kFrame);
  EXPECT_NEAR(joystick->Horizontal(), 1, 1e-4);
  Finger(kFinger, false, {400, 1500});
  world.AdvanceFrame(kFrame);
  EXPECT_TRUE(joystick->HeldBy(kThumb));

  // The thumb still steers, and its own lift lets go.
  Drag(kThumb, kStickAt + Vec2{0, -50});
  world.AdvanceFrame(kFrame);
  EXPECT_NEAR(joystick->Vertical(), -0.5f, 1e-4);
  Finger(kThumb, false, kStickAt + Vec2{0, -50});
  world.AdvanceFrame(kFrame);
  EXPECT_FALSE(joystick->IsPressed());
  EXPECT_EQ(joystick->Direction(), Vec2{});
}

TEST_F(ButtonOverStick, TheButtonFirstThenTheThumbAndEitherLiftsFirst) {
  for (const bool thumbLiftsFirst : {true, false}) {
    SCOPED_TRACE(thumbLiftsFirst);
    clicks = 0;
    Finger(kFinger, true, kButtonAt);
    world.AdvanceFrame(kFrame);
    Finger(kThumb, true, kStickAt);
    world.AdvanceFrame(kFrame);
    Drag(kThumb, kStickAt + Vec2{-100, 0});
    world.AdvanceFrame(kFrame);
    EXPECT_NEAR(joystick->Horizontal(), -1, 1e-4);
    EXPECT_EQ(button->state(), Selectable::State::Pressed);
    if (thumbLiftsFirst) Finger(kThumb, false, kStickAt + Vec2{-100, 0});
    Finger(kFinger, false, kButtonAt);
    if (!thumbLiftsFirst) Finger(kThumb, false, kStickAt + Vec2{-100, 0});
    world.AdvanceFrame(kFrame);
    world.AdvanceFrame(kFrame);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(joystick->IsPressed());
    EXPECT_NE(button->state(), Selectable::State::Pressed);
  }
}

TEST_F(ButtonOverStick, ThePlainPrimaryPressIsTheFirstFingersAlone) {
  Finger(kThumb, true, kStickAt);
  world.AdvanceFrame(kFrame);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Finger(kFinger, true, kButtonAt);
  world.AdvanceFrame(kFrame);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition().x, kStickAt.x / 2);
  Finger(kFinger, false, kButtonAt);
  world.AdvanceFrame(kFrame);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  Finger(kThumb, false, kStickAt);
  world.AdvanceFrame(kFrame);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(ButtonOverStick, AStickLetGoStaysStillUntilItsFingerIsPutDownAgain) {
  Finger(kThumb, true, kStickAt);
  world.AdvanceFrame(kFrame);
  Drag(kThumb, kStickAt + Vec2{0, 100});
  world.AdvanceFrame(kFrame);
  joystick->Release();
  Drag(kThumb, kStickAt + Vec2{0, 50});
  world.AdvanceFrame(kFrame);
  EXPECT_EQ(joystick->Direction(), Vec2{});
  Finger(kThumb, false, kStickAt + Vec2{0, 50});
  world.AdvanceFrame(kFrame);
  Finger(kThumb, true, kStickAt);
  world.AdvanceFrame(kFrame);
  Drag(kThumb, kStickAt + Vec2{0, 100});
  world.AdvanceFrame(kFrame);
  EXPECT_NEAR(joystick->Vertical(), 1, 1e-4);

  // The bots' finger does the same by itself: let go, it is lifted and put down again at its next hold.
  Finger(kThumb, false, kStickAt + Vec2{0, 100});
  world.AdvanceFrame(kFrame);
  engine::JoystickDrag drag;
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(drag.Hold({1, 0}));
    world.AdvanceFrame(kFrame);
  }
  ASSERT_NEAR(joystick->Horizontal(), 1, 1e-4);
  joystick->Release();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(drag.Hold({0, 1}));
    world.AdvanceFrame(kFrame);
  }
  EXPECT_NEAR(joystick->Vertical(), 1, 1e-4);
}

TEST_F(UiScene, TheBotsFingerDragsAFixedJoystickFromItsBase) {
  Joystick* joystick = nullptr;
  world.Build([&] {
    joystick = &MakeJoystick(MakeCanvas().transform());
    joystick->floating = false;
    // Resting low on the left, away from the area's middle where a floating one would be pressed.
    joystick->background->SetPivotInParent({-300, -600});
  });
  world.AdvanceFrame(kFrame);
  engine::JoystickDrag drag;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(drag.Hold({0.6f, 0.8f}));
    world.AdvanceFrame(kFrame);
  }
  EXPECT_NEAR(joystick->Horizontal(), 0.6f, 1e-3);
  EXPECT_NEAR(joystick->Vertical(), 0.8f, 1e-3);
}

TEST_F(ButtonOverStick, OnlyTheMouseHoversAFingerLeavesWhatItLifts) {
  // The mouse over the button lights it, and it stays lit where the mouse was let go.
  engine::InputFeed::PointerMove(kButtonAt.x / 2, kButtonAt.y / 2);
  world.AdvanceFrame(kFrame);
  EXPECT_EQ(button->state(), Selectable::State::Highlighted);
  engine::InputFeed::PointerMove(0, 0);
  world.AdvanceFrame(kFrame);
  EXPECT_EQ(button->state(), Selectable::State::Normal);
  // A finger lights nothing it slides over while it holds the stick, and leaves the button it lifts from.
  Finger(kThumb, true, kStickAt);
  world.AdvanceFrame(kFrame);
  Drag(kThumb, kButtonAt);
  world.AdvanceFrame(kFrame);
  EXPECT_EQ(button->state(), Selectable::State::Normal);
  Finger(kThumb, false, kButtonAt);
  Finger(kFinger, true, kButtonAt);
  world.AdvanceFrame(kFrame);
  world.AdvanceFrame(kFrame);
  EXPECT_EQ(button->state(), Selectable::State::Pressed);
  Finger(kFinger, false, kButtonAt);
  world.AdvanceFrame(kFrame);
  EXPECT_EQ(button->state(), Selectable::State::Normal);
  EXPECT_EQ(clicks, 1);
}
