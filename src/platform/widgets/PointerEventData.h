#pragma once
// What a widget learns about the pointer with each pointer event. Positions are in the canvas pixels of the
// canvas the receiving widget sits on (origin bottom-left, 1080 wide on the reference portrait screen).
//
// Every pointer (the mouse, each finger on a touch screen) has its own id and its own press: a widget hears the
// drag and the release only of the pointer that pressed it, so a second finger on a button never moves the
// joystick a first finger holds.

#include "platform/Math.h"

class GameObject;

// Pointer ids run from 0 to kPointerCount - 1.
inline constexpr int kPointerCount = 10;

struct PointerEventData {
  Vec2 position;
  // Movement since the previous pointer event.
  Vec2 delta;
  // Where the current press began (the position of the last press when no button is held).
  Vec2 pressPosition;
  // 0 is the primary button (or the touch).
  int button = 0;
  // Which pointer this is; the same from its press to its release.
  int pointerId = 0;
  // The object that received the press, while the button is held.
  GameObject* pointerPress = nullptr;
};
