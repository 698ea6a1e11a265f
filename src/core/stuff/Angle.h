#pragma once

#include "platform/Math.h"

namespace Quorvane::Stuff {

class Angle {
 public:
  // The direction's heading in the x-y plane, degrees counter-clockwise from +x in [0, 360); z is ignored
  // and the zero vector gives 0.
  static float GetFromVector(const Vec3& dir);
};

}  // namespace Quorvane::Stuff
