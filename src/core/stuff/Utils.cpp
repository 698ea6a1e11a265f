/*
 * Converts screen points through a given camera; ScreenToWorld replaces the caller's z with the
 * near plane distance, ScreenToWorld3D keeps it.
 */
#include "core/stuff/Utils.h"

#include "platform/Camera.h"

namespace Quorvane::Stuff {

Vec3 Utils::ScreenToWorld(const Camera& camera, const Vec3& position) {
  return camera.ScreenToWorldPoint({position.x, position.y, camera.nearClipPlane});
}

Vec3 Utils::ScreenToWorld3D(const Camera& camera, const Vec3& position) { return camera.ScreenToWorldPoint(position); }

}  // namespace Quorvane::Stuff
