#pragma once
// Shapes that collide. A collider belongs to the body of its nearest parent (or own object) with a
// Rigidbody; without one it is static: it never moves unless code moves its object, and then it is carried
// along before the next physics step. Objects flagged static are never checked for movement at all.
// The object's scale (lossyScale) scales the shape, and a change of scale acts from the next step.
// A trigger reports overlaps (OnTriggerEnter/Exit) and pushes nothing. Disabling the component, or
// deactivating or removing its object, takes the shape out of the world and ends its contacts at once.

#include <cstdint>
#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/PhysicMaterial.h"

class Rigidbody;
namespace engine {
class PhysicsSystem;
struct PhysicsCollider;
}  // namespace engine

class Collider : public Component {
 public:
  enum class Kind { Sphere, Box, Capsule };

  Kind kind() const { return kind_; }
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  // Offset of the shape's centre in the object's own (scaled) space.
  Vec3 center() const { return center_; }
  void SetCenter(const Vec3& c);
  // Shared with other colliders; none means the default material (friction 0.6, no bounce).
  const std::shared_ptr<PhysicMaterial>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<PhysicMaterial> m) { material_ = std::move(m); }
  // The body this collider moves with; none for a static collider or while it is out of the world.
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  explicit Collider(Kind kind) : kind_(kind) {}
  // Asks the physics world to rebuild the shape before the next step.
  void ShapeChanged();

 private:
  friend class engine::PhysicsSystem;
  Kind kind_;
  bool isTrigger_ = false;
  Vec3 center_{};
  std::shared_ptr<PhysicMaterial> material_;
  engine::PhysicsCollider* proxy_ = nullptr;
};

class SphereCollider final : public Collider {
 public:
  SphereCollider() : Collider(Kind::Sphere) {}
  // In the object's own space; the world radius is this times the largest axis of the object's scale.
  float radius() const { return radius_; }
  void SetRadius(float r);

 private:
  float radius_ = 0.5f;
};

class BoxCollider final : public Collider {
 public:
  BoxCollider() : Collider(Kind::Box) {}
  // Full edge lengths in the object's own space.
  Vec3 size() const { return size_; }
  void SetSize(const Vec3& s);

 private:
  Vec3 size_{1, 1, 1};
};

class CapsuleCollider final : public Collider {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };
  CapsuleCollider() : Collider(Kind::Capsule) {}
  float radius() const { return radius_; }
  void SetRadius(float r);
  // Full length from cap to cap, at least twice the radius.
  float height() const { return height_; }
  void SetHeight(float h);
  Axis axis() const { return axis_; }
  void SetAxis(Axis a);

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  Axis axis_ = Axis::Y;
};
