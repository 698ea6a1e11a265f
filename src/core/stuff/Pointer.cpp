/*
 * Converts the pointer's screen position to a world point. The overloads without a camera look up
 * the main one, the 2D forms build on the 3D ones, and each successful path ends in the camera's
 * ScreenToWorldPoint.
 */
#include "core/stuff/Pointer.h"

#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace Quorvane::Stuff {

namespace {
const Camera* MainCamera() {
  const Camera* cam = Camera::main();
  // Callers turn the null into the origin, which looks the same as a real hit at (0, 0, 0); this
  // warning tells them apart.
  if (!cam) Log::Warning("No main camera to place the pointer in the world");
  return cam;
}
}  // namespace

Vec3 Pointer::GetPointerWorldPosition2D() {
  const Camera* cam = MainCamera();
  return cam ? GetPointerWorldPosition2D(*cam) : Vec3::Zero();
}

Vec3 Pointer::GetPointerWorldPosition2D(const Camera& camera) {
  Vec3 p = GetPointerWorldPosition3D(camera);
  p.z = 0;
  return p;
}

Vec3 Pointer::GetPointerWorldPosition3D() {
  const Camera* cam = MainCamera();
  return cam ? GetPointerWorldPosition3D(*cam) : Vec3::Zero();
}

Vec3 Pointer::GetPointerWorldPosition3D(const Camera& camera) {
  // The mouse position has z 0, so the point is at no distance from the camera; for a point
  // further out, pass a screen position with its own z.
  return GetPointerWorldPosition3D(Input::mousePosition(), camera);
}

Vec3 Pointer::GetPointerWorldPosition3D(const Vec3& screenPos, const Camera& camera) {
  return camera.ScreenToWorldPoint(screenPos);
}

}  // namespace Quorvane::Stuff
