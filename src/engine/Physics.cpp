/*
 * Sends static ray casts to the physics system of the world in scope.
 */
#include "platform/Physics.h"

#include "engine/PhysicsSystem.h"

// A miss returns false and leaves hit as it was.
bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance) {
  return engine::PhysicsOf(engine::World::InScope()).Raycast(origin, direction, hit, maxDistance);
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance) {
  RaycastHit hit;
  return Physics::Raycast(origin, direction, hit, maxDistance);
}
