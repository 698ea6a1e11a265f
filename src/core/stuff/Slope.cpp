/*
 * Projects a direction onto the plane of the surface that was hit.
 */
#include "core/stuff/Slope.h"

#include <limits>

#include "platform/Physics.h"

namespace Quorvane::Stuff {

Vec3 Slope::GetSlopeDirection(const Vec3& oldDirection, const RaycastHit& slopeHit) {
  const Vec3& n = slopeHit.normal;
  const float nn = Vec3::Dot(n, n);
  Vec3 d = oldDirection;
  // Dividing by the squared length allows a normal that is not unit length; a near-zero one is
  // skipped to avoid dividing by zero. With normal (0, 2, 0), direction (1, -1, 0) becomes (1, 0,
  // 0).
  if (nn >= std::numeric_limits<float>::min()) d -= n * (Vec3::Dot(d, n) / nn);
  return d.Normalized();
}

}  // namespace Quorvane::Stuff
