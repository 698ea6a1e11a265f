/*
 * Stores each node's pose relative to its parent and works out world values by climbing the parent
 * chain on every call. World setters convert into the parent's space and end in the local setters,
 * which call Touch(). Changes of parent or sibling order are also reported to the owning World
 * through NoteShapeChange().
 */
#include "platform/Transform.h"

#include <algorithm>

#include "engine/World.h"
#include "platform/GameObject.h"

void Transform::SetLocalPosition(const Vec3& p) { localPosition_ = p; Touch(); }
// Normalised on every write, so repeated Rotate calls do not drift away from unit length.
void Transform::SetLocalRotation(const Quat& q) { localRotation_ = q.Normalized(); Touch(); }
void Transform::SetLocalScale(const Vec3& s) { localScale_ = s; Touch(); }

Vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
  return parent_ ? (parent_->rotation() * localRotation_).Normalized() : localRotation_;
}

Vec3 Transform::lossyScale() const {
  // Multiplies axis by axis and ignores rotations in between, so under a rotated, unevenly scaled
  // parent it is only an approximation.
  return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(const Vec3& p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quat& q) {
  SetLocalRotation(parent_ ? Quat::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
  SetPosition(p);
  SetRotation(q);
}

void Transform::Translate(const Vec3& delta, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vec3& eulerDeg, Space space) {
  Quat r = Quat::Euler(eulerDeg);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self) SetLocalRotation(localRotation_ * r);
  else SetRotation(r * rotation());
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
  Quat r = Quat::AngleAxis(degrees, axis);
  if (space == Space::Self) SetLocalRotation(localRotation_ * r);
  else SetRotation(r * rotation());
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& worldUp) {
  Vec3 dir = worldTarget - position();
  // A target within about a millionth of a unit gives no usable direction, so the rotation is
  // kept.
  if (dir.SqrMagnitude() > 1e-12f) SetRotation(Quat::LookRotation(dir, worldUp));
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
  // Scale, then rotation, then translation: unrotated, with scale 2 and position 1, a local 3
  // becomes 7.
  Vec3 p = localRotation_ * Vec3::Scale(localScale_, local) + localPosition_;
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vec3 local = Quat::Inverse(localRotation_) * (p - localPosition_);
  // A zero scale cannot be undone; that axis yields 0 instead of an infinity or NaN.
  auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
  return {safeDiv(local.x, localScale_.x), safeDiv(local.y, localScale_.y), safeDiv(local.z, localScale_.z)};
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  // Taking itself or a descendant as parent would close a loop, and the walks up the chain would
  // not end.
  if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(*this))) return;
  // Read while the old parent is still linked, because the world pose depends on it.
  Vec3 p = position();
  Quat r = rotation();
  Vec3 s = lossyScale();
  owner_.world().NoteShapeChange();
  DetachFromParent();
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(p);
    SetRotation(r);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    SetLocalScale({safeDiv(s.x, ps.x), safeDiv(s.y, ps.y), safeDiv(s.z, ps.z)});
  }
  Touch();
  // The new parent may differ in active state, so the subtree is refreshed last, once its pose is
  // settled.
  owner_.world().OnActiveChanged(owner_);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  owner_.world().NoteShapeChange();
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // Clamped after removal, against the other siblings only: among three children, index 99 becomes
  // 2, the last place.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

Transform* Transform::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->owner_.name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // A failed descent does not end the search, as a later sibling of the same name may hold the
    // rest of the path.
    if (Transform* deeper = child->Find(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
  // Starts at this node, so a transform counts as its own child.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

// Summing up the chain lets a change in an ancestor's counter show here without writing to its
// descendants.
uint64_t Transform::version() const { return ownVersion_ + (parent_ ? parent_->version() : 0); }
