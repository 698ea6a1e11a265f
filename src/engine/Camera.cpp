/*
 * Converts between screen pixels and world space for a perspective camera, and finds the World's
 * main camera. Both directions scale by the same view half extents, with z carrying the depth
 * along the camera's forward axis.
 */
#include "platform/Camera.h"

#include <cmath>

#include "engine/World.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"

Camera* Camera::main() {
  for (const auto& o : engine::World::InScope().Objects()) {
    // The first match in object order wins, so with two usable cameras the earlier object's is
    // returned.
    if (!o->activeInHierarchy() || o->isBeingDestroyed() || !o->CompareTag("MainCamera")) continue;
    if (auto* c = o->GetComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
  }
  return nullptr;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

namespace {
// Half extents of the view at distance 1.
Vec2 ViewHalfSize(const Camera& cam) {
  // The field of view is the full vertical angle: 90 degrees gives a half height of 1, and an
  // aspect of 1.5 then a half width of 1.5.
  float halfH = std::tan(cam.fieldOfView * Mathf::Deg2Rad * 0.5f);
  return {halfH * cam.aspect(), halfH};
}

// Screen pixels to a direction in the camera's own space with z = 1.
Vec3 LocalDirection(const Camera& cam, const Vec3& screen) {
  Vec2 half = ViewHalfSize(cam);
  // Maps 0..width to -1..1: x = 600 on an 800 pixel screen gives 0.5.
  float nx = screen.x / static_cast<float>(Screen::width()) * 2.0f - 1.0f;
  float ny = screen.y / static_cast<float>(Screen::height()) * 2.0f - 1.0f;
  return {nx * half.x, ny * half.y, 1.0f};
}
}  // namespace

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  return transform().position() + transform().rotation() * (LocalDirection(*this, screen) * screen.z);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  Vec3 local = Quat::Inverse(transform().rotation()) * (world - transform().position());
  // A point level with the camera has no projection, and dividing by its depth would blow up.
  // Points behind still get pixels, so callers must check for a negative z.
  if (std::fabs(local.z) < 1e-6f) return {0, 0, local.z};
  Vec2 half = ViewHalfSize(*this);
  float nx = local.x / local.z / half.x, ny = local.y / local.z / half.y;
  return {(nx + 1) * 0.5f * static_cast<float>(Screen::width()), (ny + 1) * 0.5f * static_cast<float>(Screen::height()),
          local.z};
}

Ray Camera::ScreenPointToRay(const Vec3& screen) const {
  Vec3 dir = (transform().rotation() * LocalDirection(*this, screen)).Normalized();
  return {transform().position() + dir * nearClipPlane, dir};
}
