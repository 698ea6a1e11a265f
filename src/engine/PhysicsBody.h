#pragma once
// Bullet's side of a Rigidbody and of a Collider. Internal to the physics system.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Math.h"

class Collider;
class Rigidbody;
class Transform;

namespace engine {

class PhysicsRoster;
struct PhysicsCollider;

inline btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// Which pairs Bullet may consider: static shapes never meet static shapes, kinematic solids meet only
// what a trigger or a dynamic body is part of.
enum CollisionGroup : int {
  kStaticSolid = 1 << 6,
  kStaticTrigger = 1 << 7,
  kDynamicSolid = 1 << 8,
  kDynamicTrigger = 1 << 9,
  kKinematicSolid = 1 << 10,
  kKinematicTrigger = 1 << 11,
};
int CollisionMask(int group);

// Tells which of ours a Bullet collision object is (its user index).
enum class Owner : int { None = 0, Collider = 1, Body = 2 };

struct PhysicsBody {
  PhysicsRoster* system = nullptr;
  Rigidbody* rb = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btDefaultMotionState> motion;  // kinematic bodies read their pose from it
  std::unique_ptr<btRigidBody> body;
  std::vector<PhysicsCollider*> children;  // index = compound child index
  std::vector<PhysicsCollider*> triggers;  // attached triggers, each with its own object
  bool inWorld = false;
  bool kinematic = false;
  uint64_t poseVersion = 0;  // the object's pose version when we last wrote or read it
  Vec3 position, previousPosition;
  Quat rotation, previousRotation;
  // Continuous pushes waiting for the next step.
  Vec3 force, acceleration, torque, angularAcceleration;
};

struct PhysicsCollider {
  PhysicsRoster* system = nullptr;
  Collider* collider = nullptr;
  uint64_t serial = 0;
  std::unique_ptr<btCollisionShape> shape;
  Vec3 scale{1, 1, 1};  // the object's lossy scale the shape was last scaled to
  PhysicsBody* body = nullptr;
  int childIndex = -1;  // in body->compound while a solid part of a body
  std::unique_ptr<btCollisionObject> object;  // static colliders and triggers
  bool settled = false;
  bool objectStatic = false;  // the object is flagged static: never checked for movement
  uint64_t poseVersion = ~0ull;
  // Where the object sat in its parent at the last check. While all of it holds, the object's world position
  // and scale are the same as then, however it turned, and no parent chain needs walking to tell.
  bool placed = false;
  const Transform* placedIn = nullptr;
  uint64_t placedInVersion = 0;
  Vec3 placedAt, placedScale;
  // The world basis of the shape, kept while the parent has not moved and the object's own turn is the same,
  // bit for bit.
  bool turnKnown = false;
  const Transform* turnIn = nullptr;
  uint64_t turnInVersion = 0;
  Quat turnLocal;
  btMatrix3x3 turnBasis;
};

// The collider a contact point or ray hit refers to; `index` is the compound child index, or -1.
PhysicsCollider* ColliderOf(const btCollisionObject* obj, int index);

}  // namespace engine
