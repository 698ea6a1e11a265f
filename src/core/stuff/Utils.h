#pragma once

#include "platform/Math.h"

class Camera;

namespace Quorvane::Stuff {

class Utils {
 public:
  // A screen point (pixels) on the camera's near plane, in world space.
  static Vec3 ScreenToWorld(const Camera& camera, const Vec3& position);
  // A screen point whose z is the distance in front of the camera, in world space.
  static Vec3 ScreenToWorld3D(const Camera& camera, const Vec3& position);
};

}  // namespace Quorvane::Stuff
