/*
 * Passes a component's motion values to its Bullet body while it has one (body_) and otherwise
 * works from stored fields and the transform. Getters prefer the simulated values, since stepping
 * the simulation changes them without touching the fields. Lasting forces are summed on body_,
 * while impulses change the velocity at once. Enabling joins the world's roster; disabling removes
 * the body through the system that holds it.
 */
#include "platform/Rigidbody.h"

#include "engine/PhysicsBody.h"
#include "engine/PhysicsRoster.h"
#include "engine/World.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Physics.h"

using engine::FromBt;
using engine::ToBt;

namespace {
// Shortens w to length max and keeps its direction: a spin of 20 with max 5 is scaled by 0.25. A
// max of 0 stops the spin.
Vec3 ClampSpin(const Vec3& w, float max) {
  float m = w.Magnitude();
  return m > max && m > 0 ? w * (max / m) : w;
}
bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void Rigidbody::SetMass(float mass) {
  // Written as !(mass > 0) so that NaN is refused too; AddForce divides impulses by mass_, which
  // must stay positive.
  if (!(mass > 0) || !std::isfinite(mass)) {
    Log::Warning("Rigidbody on '{0}': mass {1} refused, keeping {2}", gameObject().name(), mass, mass_);
    return;
  }
  mass_ = mass;
  if (body_) body_->system->UpdateMass(*body_);
}

Vec3 Rigidbody::velocity() const { return body_ ? FromBt(body_->body->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(const Vec3& v) {
  if (!Finite(v)) return;
  velocity_ = v;
  if (body_ && !body_->kinematic) {
    body_->body->setLinearVelocity(ToBt(v));
    // Bullet does not move a sleeping body, so the new velocity needs it awake.
    body_->body->activate(true);
  }
}

Vec3 Rigidbody::angularVelocity() const {
  return body_ ? FromBt(body_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
  if (!Finite(w)) return;
  angularVelocity_ = ClampSpin(w, maxAngularVelocity_);
  if (body_ && !body_->kinematic) {
    body_->body->setAngularVelocity(ToBt(angularVelocity_));
    body_->body->activate(true);
  }
}

void Rigidbody::SetUseGravity(bool on) {
  useGravity_ = on;
  if (!body_) return;
  btRigidBody& b = *body_->body;
  // The flag keeps the Bullet world from assigning its gravity to this body; the body's present
  // gravity is a separate value and must be set as well.
  b.setFlags(on ? b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY : b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  b.setGravity(on ? ToBt(Physics::gravity) : btVector3(0, 0, 0));
  b.activate(true);
}

void Rigidbody::SetKinematic(bool on) {
  if (on == isKinematic_) return;
  isKinematic_ = on;
  if (body_) body_->system->Rebuild(*this);
}

void Rigidbody::SetMaxAngularVelocity(float w) {
  maxAngularVelocity_ = w > 0 ? w : 0;
  // Sends the current spin through the clamp again, so a lowered limit holds at once: 10 under a
  // new limit of 4 becomes 4.
  SetAngularVelocity(angularVelocity());
}

void Rigidbody::SetDrag(float d) { drag_ = d > 0 ? d : 0; }
void Rigidbody::SetAngularDrag(float d) { angularDrag_ = d > 0 ? d : 0; }

Vec3 Rigidbody::position() const {
  return body_ ? FromBt(body_->body->getWorldTransform().getOrigin()) : transform().position();
}

Quat Rigidbody::rotation() const {
  return body_ ? FromBt(body_->body->getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (!body_ || body_->kinematic || !Finite(force)) return;
  btRigidBody& b = *body_->body;
  switch (mode) {
    case ForceMode::Force: body_->force += force; break;
    case ForceMode::Acceleration: body_->acceleration += force; break;
    // An impulse of 6 on a mass of 2 adds 3 to the velocity.
    case ForceMode::Impulse: b.setLinearVelocity(b.getLinearVelocity() + ToBt(force / mass_)); break;
    case ForceMode::VelocityChange: b.setLinearVelocity(b.getLinearVelocity() + ToBt(force)); break;
  }
  b.activate(true);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  if (!body_ || body_->kinematic || !Finite(torque)) return;
  btRigidBody& b = *body_->body;
  btVector3 w = b.getAngularVelocity();
  switch (mode) {
    case ForceMode::Force: body_->torque += torque; break;
    case ForceMode::Acceleration: body_->angularAcceleration += torque; break;
    case ForceMode::Impulse: w += b.getInvInertiaTensorWorld() * ToBt(torque); break;
    case ForceMode::VelocityChange: w += ToBt(torque); break;
  }
  // Force and Acceleration left w alone, so for them this writes back the current spin, clamped.
  b.setAngularVelocity(ToBt(ClampSpin(FromBt(w), maxAngularVelocity_)));
  b.activate(true);
}

void Rigidbody::Sleep() {
  if (!body_ || body_->kinematic) return;
  // Cleared first, or the body would carry on with its old motion when woken.
  body_->body->setLinearVelocity(btVector3(0, 0, 0));
  body_->body->setAngularVelocity(btVector3(0, 0, 0));
  body_->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (body_) body_->body->activate(true);
}

bool Rigidbody::IsSleeping() const { return body_ && body_->body->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::OnEnable() { engine::PhysicsRosterOf(gameObject().world()).Add(*this); }

void Rigidbody::OnDisable() {
  if (body_) body_->system->Remove(*this);
}
