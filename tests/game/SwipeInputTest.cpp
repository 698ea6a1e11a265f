// Swipes of the primary pointer turned into ground directions relative to the camera's heading, fed through
// the same input queue the window uses.
#include <gtest/gtest.h>

#include <optional>

#include "BallScene.h"
#include "engine/InputFeed.h"
#include "level/InputTest.h"
#include "level/SwipeInput.h"

using namespace balltest;

namespace {
class SwipeInputTest : public BallScene {
 protected:
  void BuildScene(float camYaw) {
    world->Build([&] {
      GameObject& cam = GameObject::Create("Main Camera");
      cam.SetTag("MainCamera");
      cam.AddComponent<Camera>();
      cam.transform().SetRotation(Quat::Euler(0, camYaw, 0));
      swipe = &GameObject::Create("SwipeInput").AddComponent<SwipeInput>();
      target = &GameObject::Create("Target");
      target->transform().SetPosition({3, 0, 3});
      marker = &GameObject::Create("Marker").AddComponent<InputTest>();
      marker->target = target;
    });
    world->AdvanceFrame(kFrame);
    seen.reset();
    count = 0;
    swipe->OnSwipe.Add(this, [this](Vec3 d) { seen = d; ++count; });
  }
  // The release reaches the game in the frame after the press.
  void Swipe(Vec2 from, Vec2 to) {
    engine::InputFeed::PointerDown(from.x, from.y);
    engine::InputFeed::PointerUp(to.x, to.y);
    world->AdvanceFrame(kFrame);
    world->AdvanceFrame(kFrame);
    world->AdvanceFrame(kFrame);
  }

  SwipeInput* swipe = nullptr;
  GameObject* target = nullptr;
  InputTest* marker = nullptr;
  std::optional<Vec3> seen;
  int count = 0;
};
}  // namespace

TEST_F(SwipeInputTest, SwipesBecomeWorldDirectionsTurnedByTheCamera) {
  struct Case {
    float camYaw;
    Vec2 from, to;
    std::optional<Vec3> expected;
  } cases[] = {
      {0, {100, 100}, {110, 100}, std::nullopt},         // exactly 10 pixels is a tap
      {0, {100, 100}, {110.01f, 100}, Vec3{1, 0, 0}},    // just beyond it is a swipe
      {0, {100, 100}, {100, 100}, std::nullopt},         // press and release on the spot
      {0, {200, 300}, {200, 250}, Vec3{0, 0, -1}},       // down the screen is toward the camera
      {90, {100, 100}, {100, 400}, Vec3{1, 0, 0}},       // camera along +x: up the screen is +x
      {90, {300, 100}, {100, 100}, Vec3{0, 0, 1}},       // and left is +z
      {0, {100, 100}, {400, 400}, Vec3{0.70710677f, 0, 0.70710677f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.camYaw << ": " << c.to.x - c.from.x << "," << c.to.y - c.from.y);
    NewRun();
    BuildScene(c.camYaw);
    Swipe(c.from, c.to);
    if (!c.expected) {
      EXPECT_EQ(count, 0);
      continue;
    }
    ASSERT_EQ(count, 1);
    EXPECT_NEAR(seen->x, c.expected->x, 1e-5f);
    EXPECT_NEAR(seen->y, 0, 1e-6f);
    EXPECT_NEAR(seen->z, c.expected->z, 1e-5f);
    // The debug marker sits one unit along the swipe from its target.
    EXPECT_NEAR(Vec3::Distance(marker->transform().position(), target->transform().position() + *seen), 0, 1e-5f);
  }
}

TEST_F(SwipeInputTest, EachSwipeIsLoggedWithItsDirection) {
  BuildScene(0);
  Swipe({100, 100}, {100, 300});
  EXPECT_TRUE(Logged("Moving to (0.00, 0.00, 1.00)"));
  Swipe({100, 100}, {105, 100});
  EXPECT_EQ(count, 1);
}
