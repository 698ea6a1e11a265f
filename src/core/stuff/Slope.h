#pragma once

#include "platform/Math.h"

struct RaycastHit;

namespace Quorvane::Stuff {

class Slope {
 public:
  // `oldDirection` laid onto the surface that was hit, normalised (zero when nothing is left of it).
  static Vec3 GetSlopeDirection(const Vec3& oldDirection, const RaycastHit& slopeHit);
};

}  // namespace Quorvane::Stuff
