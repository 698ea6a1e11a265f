#pragma once
// The on-screen joystick the ball steers by; the input panel hands it over when it starts.

#include "platform/Ref.h"

class Joystick;

struct JoystickSettings {
  // Kept with the scene data; nothing reads these two.
  bool isShow = true;
  bool swipeOnly = false;
  Ref<Joystick> joystick;
};
