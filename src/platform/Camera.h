#pragma once
// A camera: perspective projection from its object's pose. Screen points are in pixels with the origin at
// the bottom left; their z is the distance in front of the camera.

#include "platform/Component.h"
#include "platform/Math.h"

struct Ray {
  Vec3 origin;
  Vec3 direction;
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  // The first active camera whose object is tagged "MainCamera"; none when there is none.
  static Camera* main();

  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Ray ScreenPointToRay(const Vec3& screen) const;
  float aspect() const;
};
