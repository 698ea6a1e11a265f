#pragma once
// A rigid body: makes its object, and the colliders on it and on its children, move under physics.
// Dynamic bodies write their pose back to the object after every physics step; kinematic bodies follow
// their object, which code moves, and push dynamic bodies out of the way.

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {
class PhysicsSystem;
struct PhysicsBody;
}  // namespace engine

// How a push is applied. The values are stored in settings and never renumbered.
enum class ForceMode {
  Force = 0,           // continuous over the next step, divided by the mass (or inertia)
  Impulse = 1,         // changes momentum at once, divided by the mass (or inertia)
  VelocityChange = 2,  // changes velocity at once, mass ignored
  Acceleration = 5,    // continuous over the next step, mass ignored
};

class Rigidbody : public Component {
 public:
  float mass() const { return mass_; }
  // Values at or below zero are refused with a warning (a body must have weight to move).
  void SetMass(float mass);

  Vec3 velocity() const;
  void SetVelocity(const Vec3& v);
  // Radians per second about each world axis.
  Vec3 angularVelocity() const;
  void SetAngularVelocity(const Vec3& w);

  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool on);
  bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool on);

  // The spin is clamped to this many radians per second after every push and every step.
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float w);
  // Linear and angular drag: each step the velocity is divided by (1 + drag × step).
  float drag() const { return drag_; }
  void SetDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);

  // The body's pose as the physics world holds it (the object's pose until the body joins the world).
  Vec3 position() const;
  Quat rotation() const;

  // Pushes through the body's centre; ignored by kinematic bodies and bodies not in the world.
  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  // Turns about the world axis `torque` (its length is the strength).
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

  // A sleeping body costs nothing until something touches it, code pushes it or moves it.
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class engine::PhysicsSystem;
  engine::PhysicsBody* body_ = nullptr;
  float mass_ = 1.0f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  float maxAngularVelocity_ = 7.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  // Held while the body is out of the world, handed over when it joins.
  Vec3 velocity_{};
  Vec3 angularVelocity_{};
};
