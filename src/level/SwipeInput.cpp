/*
 * Update stores the pointer position on press and on release; at the release DetectSwipe drops
 * short drags, turns the others into a heading through CalcDirection and raises OnSwipe. canSwipe
 * stays false until Start has looked for the camera.
 */
#include "level/SwipeInput.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace {
// Shorter drags are taps, not swipes.
constexpr float kMinSwipe = 10.0f;
}  // namespace

void SwipeInput::Start() {
  if (Camera* main = Camera::main()) cam = &main->gameObject();
  else Log::Warning("Swipe input found no main camera: swipes are read from straight ahead");
  canSwipe = true;
}

void SwipeInput::Update() {
  if (Input::GetMouseButtonDown(0)) {
    const Vec3 p = Input::mousePosition();
    startPosition = {p.x, p.y};
  }
  if (Input::GetMouseButtonUp(0)) {
    const Vec3 p = Input::mousePosition();
    endPosition = {p.x, p.y};
    if (canSwipe) DetectSwipe();
  }
}

Vec3 SwipeInput::CalcDirection(Vec2 start, Vec2 end, const Vec3& camForward) {
  const float camYaw = std::atan2(camForward.x, camForward.z) * Mathf::Rad2Deg;
  // Both yaws are measured clockwise from straight ahead, so they add up: a camera facing +x has
  // 90 degrees, a swipe to the right another 90, and the heading of 180 gives (0, 0, -1).
  const float swipeYaw = std::atan2(end.x - start.x, end.y - start.y) * Mathf::Rad2Deg;
  const float heading = (camYaw + swipeYaw) * Mathf::Deg2Rad;
  return Vec3{std::sin(heading), 0, std::cos(heading)}.Normalized();
}

void SwipeInput::DetectSwipe() {
  // A drag of exactly 10 pixels still counts as a tap.
  if (Vec2::Distance(startPosition, endPosition) <= kMinSwipe) return;
  const Vec3 forward = cam ? cam->transform().forward() : Vec3::Forward();
  const Vec3 direction = CalcDirection(startPosition, endPosition, forward);
  Log::Info("Moving to {0}", direction);
  OnSwipe.Invoke(direction);
}
