#include "level/BallController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "audio/AudioSystem.h"
#include "core/GameSettings.h"
#include "core/PlayerOptions.h"
#include "core/stuff/Slope.h"
#include "level/CameraFollow.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/widgets/Joystick.h"

namespace {
constexpr float kGroundReach = 0.12f;
constexpr float kSlopeReach = 0.2f;
constexpr float kJumpStrength = 20.0f;
}  // namespace

void BallController::Start() {
  if (Camera* main = Camera::main()) cam = main->gameObject().GetComponent<CameraFollow>();
  if (!cam) Log::Warning("Ball {0} found no chase camera: input is not turned to a view", gameObject().name());
  if (GameSettings* gs = GameSettings::Instance.Get()) {
    settings = &gs->ballSettings;
    joystick = gs->joystickSettings.joystick;
  } else {
    Log::Warning("Ball {0} found no game settings: it will not move", gameObject().name());
  }
  if (!body) body = gameObject().GetComponent<Rigidbody>();
  if (body && settings) body->SetMass(settings->ballMass);
  // Without a sphere collider the default radius stays in use.
  if (auto* sphere = gameObject().GetComponent<SphereCollider>()) ballRadius = sphere->radius();
  steerSensitivity = PlayerOptions::SteerSensitivity();
  canInput = false;
}

// The largest axis decides, with signs dropped for mirrored scales: radius 0.5 at scale (1, -2, 1)
// gives 1.
float BallController::CurrentRadius() const {
  const Vec3 s = transform().lossyScale();
  return ballRadius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

void BallController::Update() {
  // Kept for the next physics step: a frame short enough to run none would otherwise swallow the press.
  if (Input::GetKeyDown(KeyCode::Space)) hopRequested = true;
  grounded = Physics::Raycast(transform().position(), Vec3::Down(), CurrentRadius() + kGroundReach);
  StateHandler();
}

void BallController::StateHandler() {
  const float speed = body ? body->velocity().Magnitude() : 0.0f;
  if (grounded && speed > 0.1f) {
    state = BallState::Move;
  } else if (grounded) {
    state = BallState::Idle;
  } else {
    state = BallState::InAir;
    // The rolling sounds start again on landing.
    if (AudioSystem* audio = AudioSystem::Instance.Get()) audio->StopAllSounds();
  }
}

void BallController::FixedUpdate() {
  InputHandler();
  const Vec3 input{hInput, 0, vInput};
  const float length = input.Magnitude();
  if (length > 0 && canInput) {
    moveDir = Quat::AngleAxis(cam ? cam->lookAngle : 0.0f, Vec3::Up()) * input;
    MoveBall(moveDir.Normalized(), moveDir.Magnitude() * speedMulti);
  }
  if (canInput && grounded) Grip();
  if (std::exchange(hopRequested, false) && grounded && canInput) MoveBall(Vec3::Up(), kJumpStrength);
}

void BallController::InputHandler() {
  // The input panel may start after a ball placed in the scene; pick its joystick up once it is there.
  if (!joystick)
    if (GameSettings* gs = GameSettings::Instance.Get()) joystick = gs->joystickSettings.joystick;
  float h = joystick ? joystick->Horizontal() : 0.0f;
  float v = joystick ? joystick->Vertical() : 0.0f;
  // The keyboard counts only when both stick axes are exactly zero; the two are never mixed.
  if (h == 0 && v == 0) {
    h = Input::GetAxis("Horizontal");
    v = Input::GetAxis("Vertical");
  }
  // Only the sideways axis is scaled: at sensitivity 2 a stick at 0.3 steers 0.6, and 0.8 is held
  // at 1.
  hInput = std::clamp(h * steerSensitivity, -1.0f, 1.0f);
  vInput = v;
}

void BallController::Grip() {
  if (!settings || !body || settings->sideGrip <= 0) return;
  const Vec3 right = Quat::AngleAxis(cam ? cam->lookAngle : 0.0f, Vec3::Up()) * Vec3::Right();
  const float sideways = Vec3::Dot(body->velocity(), right);
  // Steering the way the ball already drifts keeps the drift; steering against it or not at all takes it off.
  if (sideways == 0 || hInput * sideways > 0) return;
  // The clamp stops at removing the whole drift, so a strong grip cannot reverse it. With drift 2,
  // sideGrip 5 and a 0.02 s step, a tenth goes: 0.2.
  const Vec3 change = right * (-sideways * Mathf::Clamp01(settings->sideGrip * Time::fixedDeltaTime()));
  body->SetVelocity(body->velocity() + change);
  // A rolling ball's spin carries its speed: without the matching spin change, friction would roll the ball
  // back into the drift.
  const float radius = CurrentRadius();
  // Rolling spin is up × velocity / radius, hence the swapped axes: a change of (-0.2, 0, 0) at
  // radius 0.5 adds 0.4 about z.
  if (radius > 0) body->SetAngularVelocity(body->angularVelocity() + Vec3{change.z, 0, -change.x} / radius);
}

// Also fills slopeHit, which MoveBall reads right after a true result.
bool BallController::OnSlope() {
  if (!Physics::Raycast(transform().position(), Vec3::Down(), slopeHit, CurrentRadius() + kSlopeReach)) return false;
  const Vec3 up = Vec3::Up();
  const Vec3& n = slopeHit.normal;
  const float denom = std::sqrt(up.SqrMagnitude() * n.SqrMagnitude());
  // Rounding can push the cosine just past 1, where acos gives NaN; the clamp prevents that. A
  // normal of (0.6, 0.8, 0) gives about 37 degrees, over the default limit of 5.
  const float angle =
      denom < 1e-15f ? 0.0f : std::acos(Mathf::Clamp(Vec3::Dot(up, n) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  return angle != 0 && std::fabs(angle) > maxSlopeAngle;
}

void BallController::MoveBall(Vec3 direction, float multiply) {
  if (!settings || !body) return;
  if (OnSlope()) direction = Quorvane::Stuff::Slope::GetSlopeDirection(direction, slopeHit);
  moveMode = settings->moveMode;
  const float amount = settings->ballMoveSpeed * multiply * Time::fixedDeltaTime();
  switch (moveMode) {
    case AddType::Force:
      body->AddForce(direction * amount, settings->forceMode);
      break;
    case AddType::Torque:
      body->SetMaxAngularVelocity(settings->maxAngularVelocity);
      // The axis about which a ball rolls toward `direction`.
      body->AddTorque(Vec3{direction.z, direction.y, -direction.x} * amount, settings->forceMode);
      break;
    case AddType::Forward:
      // Turned first, so the push below follows the new heading.
      transform().Rotate(direction, Space::Self);
      body->AddForce(transform().forward() * amount, settings->forceMode);
      break;
  }
}
