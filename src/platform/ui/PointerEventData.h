#pragma once
// What a widget learns about the pointer with each pointer event. Positions are in the canvas pixels of the
// canvas the receiving widget sits on (origin bottom-left, 1080 wide on the reference portrait screen).

#include "platform/Math.h"

class GameObject;

struct PointerEventData {
  Vec2 position;
  // Movement since the previous pointer event.
  Vec2 delta;
  // Where the current press began (the position of the last press when no button is held).
  Vec2 pressPosition;
  // 0 is the primary button (or the touch).
  int button = 0;
  // The object that received the press, while the button is held.
  GameObject* pointerPress = nullptr;
};
