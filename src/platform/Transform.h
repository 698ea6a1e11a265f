#pragma once
// The pose of a scene object: local position, rotation and scale relative to its parent, and the
// ordered list of its children. World values are derived from the parent chain on demand.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Math.h"

class GameObject;
namespace engine { class World; }

enum class Space { World, Self };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalPosition(const Vec3& p);
  void SetLocalRotation(const Quat& q);
  void SetLocalScale(const Vec3& s);
  void SetLocalEulerAngles(const Vec3& deg) { SetLocalRotation(Quat::Euler(deg)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  // Product of the local scales up the chain (rotations ignored, as the game only scales uniformly).
  Vec3 lossyScale() const;
  void SetPosition(const Vec3& p);
  void SetRotation(const Quat& q);
  void SetEulerAngles(const Vec3& deg) { SetRotation(Quat::Euler(deg)); }
  void SetPositionAndRotation(const Vec3& p, const Quat& q);

  Vec3 forward() const { return rotation() * Vec3::Forward(); }
  Vec3 right() const { return rotation() * Vec3::Right(); }
  Vec3 up() const { return rotation() * Vec3::Up(); }

  void Translate(const Vec3& delta, Space space = Space::Self);
  void Rotate(const Vec3& eulerDeg, Space space = Space::Self);
  void Rotate(const Vec3& axis, float degrees, Space space = Space::Self);
  void LookAt(const Vec3& worldTarget, const Vec3& worldUp = Vec3::Up());

  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 InverseTransformDirection(const Vec3& world) const { return Quat::Inverse(rotation()) * world; }

  Transform* parent() const { return parent_; }
  // Moves this object under `newParent` (none: to the scene root); keeps the world pose unless told otherwise.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_[static_cast<size_t>(index)]; }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  // A direct child by name, or a path of names separated by '/'; none when absent.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;

  // Counts every change of this pose or a parent's, so followers (physics, drawing) can tell it moved.
  uint64_t version() const;

 private:
  friend class GameObject;
  friend class engine::World;
  void Touch() { ++ownVersion_; }
  void DetachFromParent();

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  uint64_t ownVersion_ = 0;
};
