// Screen points placed in the world through the main camera.
#include <gtest/gtest.h>

#include "ScopedWorld.h"
#include "core/stuff/Pointer.h"
#include "core/stuff/Utils.h"
#include "engine/InputFeed.h"
#include "engine/World.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Screen.h"

using Quorvane::Stuff::Pointer;
using Quorvane::Stuff::Utils;

// The camera at (1, 2, 3) is left unrotated and looks along +z, so the centre pixel (270, 480) has
// to keep x = 1 and y = 2 at whatever depth it is placed; only z may differ between the checks.
TEST(PointerTest, ScreenCentreLiesOnTheCamerasAxis) {
  ScopedWorld world;
  engine::InputFeed::SetScreenSize(540, 960);
  Camera* cam = nullptr;
  world.Build([&] {
    GameObject& obj = GameObject::Create("Main Camera");
    obj.SetTag("MainCamera");
    obj.transform().SetPosition({1, 2, 3});
    cam = &obj.AddComponent<Camera>();
  });
  world.AdvanceFrame(1.0f / 60);
  const Vec3 centre{Screen::width() / 2.0f, Screen::height() / 2.0f, 0};
  // The z of 0 in the screen point is not used as a distance here: the result is expected on the
  // near clip plane.
  const Vec3 near = Utils::ScreenToWorld(*cam, centre);
  EXPECT_NEAR(Vec3::Distance(near, {1, 2, 3 + cam->nearClipPlane}), 0, 1e-4f);
  // Here z is the distance from the camera, so 3 + 10 gives z = 13.
  const Vec3 far = Utils::ScreenToWorld3D(*cam, {centre.x, centre.y, 10});
  EXPECT_NEAR(Vec3::Distance(far, {1, 2, 13}), 0, 1e-3f);

  engine::InputFeed::PointerMove(centre.x, centre.y);
  world.AdvanceFrame(1.0f / 60);
  // The pointer sits on the screen plane itself (distance 0), i.e. at the camera.
  EXPECT_NEAR(Vec3::Distance(Pointer::GetPointerWorldPosition3D(), {1, 2, 3}), 0, 1e-4f);
  // The 2D form keeps x and y but flattens z to 0.
  EXPECT_NEAR(Vec3::Distance(Pointer::GetPointerWorldPosition2D(), {1, 2, 0}), 0, 1e-4f);
}

TEST(PointerTest, WithoutAMainCameraTheOriginAndAWarning) {
  ScopedWorld world;
  bool warned = false;
  Log::SetQuiet(true);
  // Or-ing keeps the flag set when a milder message follows the warning.
  Log::SetSink([&](Log::Level level, std::string_view) { warned |= level == Log::Level::Warning; });
  EXPECT_EQ(Pointer::GetPointerWorldPosition3D(), Vec3::Zero());
  EXPECT_TRUE(warned);
  // The sink holds a reference to the local flag, so it must be removed before the test returns.
  Log::SetSink(nullptr);
  Log::SetQuiet(false);
}
