// A finger held on the joystick across a scene change: the new scene's joystick is pressed anew and follows
// the drag, as a player's thumb put back down would.
#include <gtest/gtest.h>

#include "UiFixtures.h"
#include <functional>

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

// A kept lookup answers as a fresh walk would through every change of the scene's shape and of what is shown.
TEST_F(UiScene, AKeptPathLookupAnswersAsAFreshWalkDoes) {
  GameObject* first = nullptr;
  GameObject* second = nullptr;
  world.Build([&] {
    first = &MakeCanvas();
    MakeButton("Play", first->transform(), {540, 300});
    second = &MakeCanvas();
    MakeButton("Play", second->transform(), {540, 300});
    second->SetActive(false);
  });
  world.AdvanceFrame(kFrame);
  engine::PathLookup lookup;
  auto same = [&](const char* path) {
    bool keptInactive = false, freshInactive = false;
    GameObject* kept = lookup.Find(path, keptInactive);
    EXPECT_EQ(kept, engine::FindByPath(path, freshInactive)) << path;
    EXPECT_EQ(keptInactive, freshInactive) << path;
    return kept;
  };
  const std::function<void()> changes[] = {
      [] {},
      // Two roots of one name: whichever is shown is the one pressed.
      [&] { first->SetActive(false); },
      [&] { second->SetActive(true); },
      [&] { GameObject::Create("Menu"); },
      [&] { second->transform().Find("Play")->gameObject().SetName("Start"); },
      [&] { GameObject::Destroy(second); },
      [&] { first->SetActive(true); },
  };
  for (const auto& change : changes) {
    change();
    world.AdvanceFrame(kFrame);
    for (const char* path : {"Canvas/Play", "Canvas/Start", "Menu", "Canvas"}) same(path);
  }
  EXPECT_EQ(same("Canvas/Play"), first->transform().Find("Play") ? &first->transform().Find("Play")->gameObject()
                                                                  : nullptr);
}
