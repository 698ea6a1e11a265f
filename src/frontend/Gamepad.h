#pragma once
// Game controllers as the player's second hand: the left stick drags the on-screen joystick as a finger would
// (so it steers wherever the joystick steers) and the buttons press the keys the player bound them to (the
// south button is the hop until rebound). Controllers may come and go while the game runs.

#include <array>

#include "engine/FrontendView.h"
#include "platform/Input.h"
#include "platform/Math.h"

union SDL_Event;
struct _SDL_GameController;

namespace frontend {

class Gamepad {
 public:
  // The stick's dead zone as a share of its throw: a resting stick never steers.
  static constexpr float kDeadZone = 0.2f;

  Gamepad() = default;
  Gamepad(const Gamepad&) = delete;
  Gamepad& operator=(const Gamepad&) = delete;
  ~Gamepad();

  // Starts SDL's controller support and opens every controller already plugged in; false (logged) without it.
  bool Open();
  void Close();
  // Takes a controller event (plugging, stick, buttons); other events are left alone. A button pressed
  // returns the key it was fed as (None otherwise).
  KeyCode Handle(const SDL_Event& e);
  // Feeds the stick's position to the joystick once a frame, after the events.
  void Apply();

  // The stick's value after the dead zone, in -1..1 with y up (for tests).
  Vec2 stick() const { return stick_; }

  // A raw stick reading (SDL's -32768..32767, y down) as the game's value: the dead zone cut out and the rest
  // stretched back to the full range, y pointing up, never longer than 1.
  static Vec2 StickValue(int rawX, int rawY);

 private:
  void Add(int deviceIndex);
  void Remove(int instanceId);

  bool started_ = false;
  std::array<_SDL_GameController*, 4> controllers_{};
  int rawX_ = 0, rawY_ = 0;
  Vec2 stick_{};
  engine::JoystickDrag drag_;
};

}  // namespace frontend
