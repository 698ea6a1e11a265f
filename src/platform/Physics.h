#pragma once
// What game code sees of the physics world: bodies, colliders, materials, contacts and ray casts.
//
// Notifications (OnCollisionEnter/Stay/Exit, OnTriggerEnter/Exit) are delivered after each physics step,
// never from inside it, to every active component of both objects of a touching pair of colliders, and to
// the body's object when the collider sits on a child. Each pair is reported once per step. Callbacks may
// create, move, deactivate or remove objects; a collider that leaves the world sends the exits of its
// pairs to the other side at once and is never reported again.

#include <limits>

#include "platform/Collider.h"
#include "platform/Collision.h"
#include "platform/Math.h"
#include "platform/PhysicMaterial.h"
#include "platform/Rigidbody.h"

struct RaycastHit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  Collider* collider = nullptr;
};

namespace Physics {
// Read before every step; changing it acts on every body that uses gravity.
inline Vec3 gravity{0.0f, -9.81f, 0.0f};

// The nearest solid collider along the ray within maxDistance. Triggers are not hit, nor is a collider
// that contains the ray's origin (a ray cast from a ball's centre never hits the ball).
bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
             float maxDistance = std::numeric_limits<float>::infinity());
bool Raycast(const Vec3& origin, const Vec3& direction,
             float maxDistance = std::numeric_limits<float>::infinity());
}  // namespace Physics
