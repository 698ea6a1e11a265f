#include "core/stuff/Angle.h"

#include <cmath>

namespace Quorvane::Stuff {

float Angle::GetFromVector(const Vec3& dir) {
  const Vec3 n = dir.Normalized();
  float a = std::atan2(n.y, n.x) * Mathf::Rad2Deg;
  if (a < 0) a += 360.0f;
  // A heading a hair below zero wraps to exactly 360, which is outside the range.
  return a >= 360.0f ? 0.0f : a;
}

}  // namespace Quorvane::Stuff
