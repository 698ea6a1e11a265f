#pragma once
// What the physics components (Collider, Rigidbody) ask of the physics system: to join, to leave, to be
// rebuilt after a change. The system reads the components to build Bullet's side of them, so they reach it
// only through this, never through the system's own header.

class Collider;
class Rigidbody;

namespace engine {

class World;
struct PhysicsBody;

class PhysicsRoster {
 public:
  virtual void Add(Rigidbody& rb) = 0;
  virtual void Remove(Rigidbody& rb) = 0;
  virtual void Add(Collider& c) = 0;
  virtual void Remove(Collider& c) = 0;
  // The collider's shape, trigger flag or centre changed: rebuild it before the next step.
  virtual void Rebuild(Collider& c) = 0;
  // The body's kinematic switch changed: take it out and put it back with its colliders.
  virtual void Rebuild(Rigidbody& rb) = 0;
  // Recomputes mass and inertia from the body's shapes, keeping its velocity.
  virtual void UpdateMass(PhysicsBody& body) = 0;

 protected:
  ~PhysicsRoster() = default;
};

// The World's physics system, created on first use.
PhysicsRoster& PhysicsRosterOf(World& world);

}  // namespace engine
