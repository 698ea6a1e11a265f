#pragma once
// Steers the player's ball: each physics step it reads the joystick (the keyboard when the joystick is idle),
// turns the input to the camera's look angle and pushes the ball, bent along slopes. Each frame it keeps a
// ground test and a small motion state. Input is ignored until the chase camera has settled behind the ball
// and sets `canInput`.

#include "core/AddType.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Physics.h"
#include "platform/Ref.h"

class CameraFollow;
class Joystick;
class Rigidbody;
struct BallSettings;

enum class BallState { Idle = 0, Move = 1, Slope = 2, InAir = 3 };

class BallController : public Component {
 public:
  bool canInput = false;
  AddType moveMode = AddType::Force;
  BallState state = BallState::Idle;
  // The scene's ball tuning, read at every push so the tuning page acts at once.
  BallSettings* settings = nullptr;
  Ref<Joystick> joystick;
  // May be set by the scene; the ball's own body otherwise.
  Ref<Rigidbody> body;
  Ref<CameraFollow> cam;
  float maxSlopeAngle = 5.0f;
  // Set by jumper tracks.
  float speedMulti = 1.0f;
  // The last input direction, turned to the camera's look angle when it pushed.
  Vec3 moveDir;
  // The player's steering sensitivity, taken when the ball starts: it scales the input across the view
  // (never past a full deflection), so a small joystick move or a short key press steers more or less.
  float steerSensitivity = 1.0f;

  // Pushes the ball once along `direction` (bent along a slope under the ball) with strength `multiply`.
  void MoveBall(Vec3 direction, float multiply);

  bool IsGrounded() const { return grounded; }
  // The collider's radius as read at start, grown or shrunk with the ball.
  float CurrentRadius() const;
  // A hop asked for by the touch screen's hop button, or by Space: taken at the next physics step (only on the
  // ground, only with input on), then forgotten.
  void RequestHop() { hopRequested = true; }

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void InputHandler();
  void StateHandler();
  bool OnSlope();
  // Fades the sideways speed the player is not asking for, and the spin that carries it.
  void Grip();

  bool grounded = false;
  bool hopRequested = false;
  float ballRadius = 0.5f;
  RaycastHit slopeHit;
  float hInput = 0;
  float vInput = 0;
};
