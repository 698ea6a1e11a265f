#include "level/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "core/GameSettings.h"
#include "core/GameStateManager.h"
#include "core/PlayerOptions.h"
#include "level/BallController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Rigidbody.h"
#include "platform/Time.h"

namespace {
constexpr float kArrival = 0.1f;
// The finish's swing turns this far round the ball over this long, easing in and out.
constexpr float kSwingDegrees = 150, kSwingSeconds = 3;

Vec3 TurnAboutUp(const Vec3& v, float degrees) { return Quat::AngleAxis(degrees, Vec3::Up()) * v; }

// The heading about the vertical axis, in 0..360.
float Yaw(const Quat& q) {
  const Vec3 f = q * Vec3::Forward();
  // Heading 0 is +z and 90 is +x; f = (-1, 0, 0) gives -90, which becomes 270.
  float yaw = std::atan2(f.x, f.z) * Mathf::Rad2Deg;
  if (yaw < 0) yaw += 360.0f;
  // A tiny negative yaw plus 360 can round to exactly 360 in float; it is folded to 0 to keep the
  // range half open.
  return yaw >= 360.0f ? 0.0f : yaw;
}
}  // namespace

void CameraFollow::OnEnable() { GameStateManager::OnBeforeStateChanged.Add(this, &CameraFollow::OnStateChanged); }

void CameraFollow::OnDisable() { GameStateManager::OnBeforeStateChanged.Remove(this, &CameraFollow::OnStateChanged); }

void CameraFollow::SetNewTarget(Transform& newTarget) {
  Log::Info("Set new target " + newTarget.gameObject().name() + " for camera");
  target = &newTarget.gameObject();
  targetBody = newTarget.gameObject().GetComponent<Rigidbody>();
  SetLookView(Yaw(newTarget.rotation()));
  // After the last life the new ball waits under the lose panel: the camera's arrival, which hands it the
  // input, waits for play to start again.
  state = GameStateManager::State() == GameState::Fail ? CameraState::End : CameraState::Start;
  if (!settings) return;
  // The picture cuts to behind the new ball: a glide from where the last one was lost would show it tilted,
  // at the edge of the screen, just when the player needs to see the track ahead.
  lookAngle = newAngle;
  isNewAngle = false;
  cameraOffset = TurnAboutUp(settings->cameraOffset, lookAngle);
  InstantMove(cameraOffset);
  InstantRotate(settings->lookOffset);
  // The cut leaves no jolt in the position; a running shake goes on from there.
  shakeOffset_ = Vec3::Zero();
}

void CameraFollow::SetLookView(float angle) {
  Log::Info("Set view on {0} angle", angle);
  newAngle = angle;
  isNewAngle = true;
  // The goal goes in at once because the Start glide measures its arrival with it.
  if (settings) settings->lookAngle = angle;
}

void CameraFollow::Start() {
  if (!target) target = GameObject::FindWithTag("Player");
  if (target) targetBody = target->GetComponent<Rigidbody>();
  if (GameSettings* gs = GameSettings::Instance.Get()) settings = &gs->cameraSettings;
  if (!settings) {
    Log::Warning("Camera found no game settings: it stays where the scene put it");
    return;
  }
  cameraOffset = settings->cameraOffset;
  isNewAngle = false;
  if (!target) return;
  // The move comes first: the rotation is worked out from the camera's position.
  InstantMove(settings->startOffset);
  InstantRotate(settings->lookOffset);
}

void CameraFollow::Update() {
  // Retried each frame until the target has a body; without one, Follow never moves the camera.
  if (!targetBody && target) targetBody = target->GetComponent<Rigidbody>();
  if (!isNewAngle || !settings) return;
  const float t = Mathf::Clamp01(smoothChangeAngle * Time::deltaTime());
  // Plain interpolation without wrapping: from 350 to a goal of 440 the view turns forward by 90
  // degrees. At rate 2 and a 0.02 s frame t is 0.04, so that turn begins with a step of 3.6
  // degrees.
  const float eased = lookAngle + (newAngle - lookAngle) * t;
  // Float rounding can leave the easing a few ulps short for good; once a real step no longer moves the
  // angle, it has arrived.
  lookAngle = (t > 0 && eased == lookAngle) ? newAngle : eased;
  // Built from the unturned offset by the whole angle each time, so rounding does not pile up from
  // turn to turn.
  cameraOffset = TurnAboutUp(settings->cameraOffset, lookAngle);
  if (lookAngle == newAngle) isNewAngle = false;
}

void CameraFollow::Shake(float seconds, float strength) {
  // A new shake replaces a running one. Negative seconds become 0, which LateUpdate takes as no
  // shake, so it never divides by zero.
  shakeSeconds_ = shakeLeft_ = std::max(seconds, 0.0f);
  shakeStrength_ = strength;
}

void CameraFollow::LateUpdate() {
  // The glide works from the unshaken position, and the new jolt goes on top of where it leads.
  transform().SetPosition(transform().position() - shakeOffset_);
  Glide();
  // Cleared before the early returns; otherwise the next frame would subtract a jolt that was not
  // applied.
  shakeOffset_ = Vec3::Zero();
  if (shakeLeft_ <= 0) return;
  shakeLeft_ -= Time::deltaTime();
  if (shakeLeft_ <= 0) return;
  // Two unrelated wobbles across the view, fading linearly: reads as a jolt, not as a sway.
  const float t = Time::time() * 47.0f, fade = shakeLeft_ / shakeSeconds_;
  // Read after Glide has turned the camera, so the wobble lies across the present view. Halfway
  // through a 0.4 s shake fade is 0.5, and a strength of 0.2 gives at most 0.1 units along each
  // axis.
  const Quat q = transform().rotation();
  shakeOffset_ = (q * Vec3::Right() * std::sin(t) + q * Vec3::Up() * std::sin(t * 1.37f + 1.1f)) *
                 (shakeStrength_ * fade);
  transform().SetPosition(transform().position() + shakeOffset_);
}

void CameraFollow::Glide() {
  if (!target || !settings) return;
  const CameraSettings& s = *settings;
  const Vec3 ball = target->transform().position();
  switch (state) {
    case CameraState::Wait:
      SmoothMove(s.startOffset, s.smoothFollow);
      SmoothRotate(s.lookOffset, s.smoothRotate);
      break;
    case CameraState::BallSelect:
      SmoothRotate(Vec3::Zero(), 4 * s.smoothRotate);
      SmoothMove(s.ballSelectOffset, 2 * s.smoothFollow);
      break;
    case CameraState::BackSelect:
      SmoothRotate(Vec3::Zero(), 4 * s.smoothRotate);
      SmoothMove(s.backSelectOffset, 2 * s.smoothFollow);
      break;
    case CameraState::Start:
      SmoothRotate(s.lookOffset, 2 * s.smoothRotate);
      SmoothMove(cameraOffset, 2 * s.smoothFollow);
      // Arrival is measured against the final follow point at the goal angle, not the eased one.
      spacing = Vec3::Distance(transform().position(), ball + TurnAboutUp(s.cameraOffset, s.lookAngle));
      if (spacing <= kArrival) StartFollow();
      break;
    case CameraState::Follow:
      if (targetBody && targetBody->velocity().Magnitude() >= minBallSpeed) SmoothMove(cameraOffset, s.smoothFollow);
      SmoothRotate(s.lookOffset, s.smoothRotate);
      break;
    case CameraState::ChangeView:
      SmoothRotate(s.lookOffset, 4 * s.smoothRotate);
      SmoothMove(cameraOffset, changeViewSpeed * s.smoothFollow);
      spacing = Vec3::Distance(transform().position(), ball + cameraOffset);
      if (spacing <= kArrival || !isNewAngle) StartFollow();
      break;
    case CameraState::Swing:
      Swing();
      break;
    case CameraState::End:
      break;
  }
}

void CameraFollow::Swing() {
  const CameraSettings& s = *settings;
  swingAge_ += Time::deltaTime();
  const float t = Mathf::Clamp01(swingAge_ / kSwingSeconds);
  SmoothMove(TurnAboutUp(swingFrom_, kSwingDegrees * t * t * (3 - 2 * t)), 2 * s.smoothFollow);
  SmoothRotate(s.lookOffset, 4 * s.smoothRotate);
}

// Relies on Glide having checked that there is a target.
void CameraFollow::StartFollow() {
  state = CameraState::Follow;
  if (auto* ball = target->GetComponent<BallController>()) ball->canInput = true;
  Log::Info("Camera start follow");
}

void CameraFollow::OnStateChanged(GameState newState) {
  switch (newState) {
    case GameState::Wait: state = CameraState::Wait; break;
    case GameState::Start: state = CameraState::Start; break;
    case GameState::Finish:
      // The swing starts from where the chase left the camera; reduced motion keeps the picture still.
      state = CameraState::End;
      if (target && settings && !PlayerOptions::ReducedMotion()) {
        state = CameraState::Swing;
        swingFrom_ = transform().position() - shakeOffset_ - target->transform().position();
        swingAge_ = 0;
      }
      break;
    case GameState::Fail: state = CameraState::End; break;
    case GameState::Profile: state = CameraState::BallSelect; break;
    case GameState::Play:
    case GameState::Pause:
    case GameState::Restart:
    case GameState::Respawn: break;
  }
}

void CameraFollow::SmoothMove(const Vec3& offset, float rate) {
  // The share of the remaining gap covered this frame: rate 5 at 0.02 s gives a tenth. The clamp
  // keeps a long frame from overshooting the goal.
  const float t = Mathf::Clamp01(Time::deltaTime() * rate);
  const Vec3 p = transform().position();
  transform().SetPosition(p + (target->transform().position() + offset - p) * t);
}

Quat CameraFollow::WantedRotation(const Vec3& lookAt) const {
  return Quat::LookRotation(target->transform().position() + lookAt - transform().position(), Vec3::Up());
}

void CameraFollow::SmoothRotate(const Vec3& lookAt, float rate) {
  const float t = Mathf::Clamp01(Time::deltaTime() * rate);
  transform().SetRotation(Quat::Lerp(transform().rotation(), WantedRotation(lookAt), t));
}

void CameraFollow::InstantMove(const Vec3& offset) { transform().SetPosition(target->transform().position() + offset); }

void CameraFollow::InstantRotate(const Vec3& lookAt) { transform().SetRotation(WantedRotation(lookAt)); }
