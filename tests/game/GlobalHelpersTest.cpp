/*
 * Checks the helpers that act on all children of a transform: switching them on or off reaches
 * direct children only, and destroying them takes effect with the frame.
 */
#include <gtest/gtest.h>

#include "ScopedWorld.h"
#include "core/GlobalHelpers.h"
#include "engine/World.h"
#include "platform/GameObject.h"

TEST(GlobalHelpersTest, ChangeActiveChildrenTouchesDirectChildrenOnly) {
  ScopedWorld world;
  GameObject *root = nullptr, *a = nullptr, *b = nullptr, *grandchild = nullptr, *lonely = nullptr;
  world.Build([&] {
    root = &GameObject::Create("Screen");
    a = &GameObject::Create("A", &root->transform());
    b = &GameObject::Create("B", &root->transform());
    grandchild = &GameObject::Create("Inner", &a->transform());
    lonely = &GameObject::Create("Lonely");
  });
  // Switched off beforehand, so that a helper reaching deeper than one level would show by
  // switching it back on.
  grandchild->SetActive(false);
  GlobalHelpers::DeactiveChildren(root->transform());
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_TRUE(root->activeSelf());

  GlobalHelpers::ActiveChildren(root->transform());
  EXPECT_TRUE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
  EXPECT_FALSE(grandchild->activeSelf());  // keeps its own flag

  // Without children the call does nothing, and the object itself must stay active.
  GlobalHelpers::ChangeActiveChildren(lonely->transform(), false);
  EXPECT_TRUE(lonely->activeSelf());
}

TEST(GlobalHelpersTest, DestroyChildrenRemovesThemAtTheEndOfTheFrame) {
  ScopedWorld world;
  GameObject* root = nullptr;
  world.Build([&] {
    root = &GameObject::Create("List");
    for (int i = 0; i < 3; ++i) GameObject::Create("Row", &root->transform());
  });
  GlobalHelpers::DestroyChildren(root->transform());
  // Right after the call all three children are still counted, so code that runs in the same frame
  // must not expect an empty list.
  EXPECT_EQ(root->transform().childCount(), 3);
  world.AdvanceFrame(1.0f / 60);
  EXPECT_EQ(root->transform().childCount(), 0);
}
