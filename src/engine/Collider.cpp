/*
 * Keeps the colliders' shape settings and has the physics system rebuild a collider when one
 * changes. OnEnable enters the collider in the World's physics roster, and OnDisable takes it out
 * through its proxy. While there is no proxy, a change is only stored.
 */
#include "platform/Collider.h"

#include <algorithm>

#include "engine/PhysicsBody.h"
#include "engine/PhysicsRoster.h"
#include "engine/World.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Rigidbody.h"

namespace {
// Sizes must be positive and finite; anything else keeps the old value and says so.
bool ValidSize(const Collider& c, float v, const char* what) {
  // NaN fails the first test and infinity the second.
  if (v > 0 && std::isfinite(v)) return true;
  Log::Warning("Collider on '{0}': {1} {2} refused", c.gameObject().name(), what, v);
  return false;
}
}  // namespace

void Collider::SetTrigger(bool trigger) {
  // An unchanged flag returns early to spare a rebuild.
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::SetCenter(const Vec3& c) {
  // One non-finite coordinate refuses the whole centre, silently, unlike a bad size.
  if (!(std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.z))) return;
  center_ = c;
  ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  if (!proxy_) return nullptr;
  // Starts at the collider's own object and climbs, so the nearest usable body wins; a disabled
  // one is passed over in favour of a parent's.
  for (const Transform* t = &transform(); t; t = t->parent())
    if (auto* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

void Collider::ShapeChanged() {
  if (proxy_) proxy_->system->Rebuild(*this);
}

void Collider::OnEnable() { engine::PhysicsRosterOf(gameObject().world()).Add(*this); }

void Collider::OnDisable() {
  // The proxy is null when the collider is not in a physics system, which leaves nothing to
  // remove.
  if (proxy_) proxy_->system->Remove(*this);
}

void SphereCollider::SetRadius(float r) {
  if (!ValidSize(*this, r, "radius")) return;
  radius_ = r;
  ShapeChanged();
}

void BoxCollider::SetSize(const Vec3& s) {
  if (!ValidSize(*this, std::min({s.x, s.y, s.z}), "size")) return;
  size_ = s;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
  if (!ValidSize(*this, r, "radius")) return;
  radius_ = r;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
  if (!ValidSize(*this, h, "height")) return;
  height_ = h;
  ShapeChanged();
}

void CapsuleCollider::SetAxis(Axis a) {
  axis_ = a;
  ShapeChanged();
}
