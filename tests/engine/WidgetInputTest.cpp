// A finger held on the joystick across a scene change: the new scene's joystick is pressed anew and follows
// the drag, as a player's thumb put back down would.
#include <gtest/gtest.h>

#include "UiFixtures.h"
#include "engine/WidgetInput.h"

using namespace uitest;

TEST_F(UiScene, HeldJoystickIsPressedAnewWhenTheSceneBringsAnotherOne) {
  Joystick* first = nullptr;
  GameObject* firstCanvas = nullptr;
  world.Build([&] {
    firstCanvas = &MakeCanvas();
    first = &MakeJoystick(firstCanvas->transform());
  });
  world.AdvanceFrame(kFrame);
  engine::JoystickDrag drag;
  ASSERT_TRUE(drag.Hold({1, 0}));
  world.AdvanceFrame(kFrame);
  EXPECT_NEAR(first->Horizontal(), 1, 1e-4);

  Joystick* second = nullptr;
  world.Build([&] {
    GameObject::Destroy(firstCanvas);
    second = &MakeJoystick(MakeCanvas().transform());
  });
  world.AdvanceFrame(kFrame);
  ASSERT_TRUE(drag.Hold({0, -0.5f}));
  // The lift from the old joystick and the press on the new one latch one frame after the other.
  world.AdvanceFrame(kFrame);
  world.AdvanceFrame(kFrame);
  EXPECT_TRUE(second->IsPressed());
  EXPECT_NEAR(second->Horizontal(), 0, 1e-4);
  EXPECT_NEAR(second->Vertical(), -0.5f, 1e-4);

  drag.Release();
  world.AdvanceFrame(kFrame);
  EXPECT_FALSE(second->IsPressed());
}
