#pragma once
// What a contact notification carries. Everything in it is valid only during the callback.

#include <span>

#include "platform/Math.h"

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
  Vec3 point;
  // Points from the other collider toward the one receiving the notification.
  Vec3 normal;
  // Negative while the shapes overlap.
  float separation = 0;
};

struct Collision {
  // The other side of the contact, its object (for its tag) and the body it moves with (none if static).
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Rigidbody* rigidbody = nullptr;
  // The receiver's velocity minus the other's, at the end of the step.
  Vec3 relativeVelocity;
  // Empty on OnCollisionExit.
  std::span<const ContactPoint> contacts;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int i) const { return contacts[static_cast<size_t>(i)]; }
};
