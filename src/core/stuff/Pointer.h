#pragma once
// Where the pointer is in the world. The pointer's screen position (x, y, 0) is converted by a camera, whose
// screen z is the distance in front of it. Without a main camera the overloads that need one log a warning
// and give the origin.

#include "platform/Math.h"

class Camera;

namespace Quorvane::Stuff {

class Pointer {
 public:
  static Vec3 GetPointerWorldPosition2D();
  // The pointer in the world with z set to 0, for flat scenes.
  static Vec3 GetPointerWorldPosition2D(const Camera& camera);
  static Vec3 GetPointerWorldPosition3D();
  static Vec3 GetPointerWorldPosition3D(const Camera& camera);
  static Vec3 GetPointerWorldPosition3D(const Vec3& screenPos, const Camera& camera);
};

}  // namespace Quorvane::Stuff
