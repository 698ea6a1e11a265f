#pragma once
// Remembers which kind of steering the scene was set up for. Play does not depend on it yet: the ball always
// takes the joystick, with the keyboard as a fallback.

#include "core/StaticInstance.h"
#include "platform/Event.h"
#include "platform/Math.h"

class InputManager : public StaticInstance<InputManager> {
 public:
  enum class InputType { FullSwipe = 0, SwipePanel = 1, Joystick = 2 };

  InputType inputType = InputType::FullSwipe;
  // Bindable by the scene; nothing raises it yet.
  Event<Vec3> OnInputDirection;

  // Hook for whole-screen swipe steering; swipes do not steer the ball yet.
  void FullSwipeMove(Vec3 /*direction*/) {}
};
