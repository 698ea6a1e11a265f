#pragma once
// The chase camera on the main camera. A small state machine picks where the camera glides and what it looks
// at; all motion is exponential smoothing toward a goal, run after every other per-frame step. The camera
// owns the look angle, the heading the ball is seen from; the ball turns its input by it, so pushing up
// always rolls the ball away from the camera.

#include "core/GameState.h"
#include "level/CameraState.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class GameObject;
class Rigidbody;
class Transform;
struct CameraSettings;

class CameraFollow : public Component {
 public:
  using CameraState = ::CameraState;

  // In Follow the camera moves only while the ball is at least this fast.
  float minBallSpeed = 0.1f;
  // Easing rate of the look angle, per second.
  float smoothChangeAngle = 2.0f;
  // Factor on the follow rate while gliding after a change of view.
  float changeViewSpeed = 1.5f;
  CameraState state = CameraState::Wait;
  // The current, eased look angle in degrees; the ball reads it every physics step.
  float lookAngle = 0.0f;
  bool isNewAngle = false;
  float newAngle = 0.0f;
  // May be set by the scene; the object tagged "Player" otherwise.
  Ref<GameObject> target;
  Ref<Rigidbody> targetBody;
  CameraSettings* settings = nullptr;
  // The settings' follow offset turned by the look angle.
  Vec3 cameraOffset;
  // Distance to the goal at the last arrival test.
  float spacing = 0.0f;

  void SetState(CameraState setState) { state = setState; }
  void BallSelect() { state = CameraState::BallSelect; }
  void BackSelect() { state = CameraState::BackSelect; }
  // Follows a freshly spawned ball: cuts to behind it, looking along its heading; steering starts once the
  // camera has found it there (the next frame).
  void SetNewTarget(Transform& newTarget);
  // Starts easing the look angle toward `angle` (degrees; not wrapped).
  void SetLookView(float angle);
  // Jolts the picture for `seconds`, up to `strength` units off the camera's path and dying away; the glide
  // itself never sees the jolt, so it ends where it would have ended.
  void Shake(float seconds, float strength);
  // How far the shake holds the camera off its path this frame.
  Vec3 shakeOffset() const { return shakeOffset_; }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void OnStateChanged(GameState newState);
  void SmoothMove(const Vec3& offset, float rate);
  void SmoothRotate(const Vec3& lookAt, float rate);
  void InstantMove(const Vec3& offset);
  void InstantRotate(const Vec3& lookAt);
  Quat WantedRotation(const Vec3& lookAt) const;
  // Ends a glide: the ball may steer from now on.
  void StartFollow();
  // The state's glide (the per-state table), after every other per-frame step.
  void Glide();
  // The finish's swing: round the ball, from behind it to its front, as the win panel comes up.
  void Swing();

  Vec3 shakeOffset_;
  // Where the swing started from the ball, and how far into it the camera is.
  Vec3 swingFrom_;
  float swingAge_ = 0;
  float shakeLeft_ = 0, shakeSeconds_ = 0, shakeStrength_ = 0;
};
