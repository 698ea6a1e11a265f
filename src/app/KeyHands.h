#pragma once
// A newcomer's hands on the keyboard: the arrow keys and Space, each either down or up. What the pilot decides
// reaches the keys a reaction time later, and the hands decide only once per hold time, so every key stays as
// it is for at least that long. The stick the pilot would like is rounded to the keys that give it.

#include <cstdint>

#include "app/LateHands.h"
#include "platform/Math.h"

namespace app {

class KeyHands {
 public:
  static constexpr double kReaction = 0.25;
  static constexpr double kHold = 0.1;
  // A stick value past this, on either axis, holds that axis's key down.
  static constexpr float kPressAt = 0.3f;

  // `phase` (0 up to kHold): how far into the first hold the hands take their first decision, so two players
  // do not press on the same beat.
  explicit KeyHands(double phase = 0);

  // The stick the pilot wants (x right, y away from the camera, each -1..1) and whether it hops, seen at
  // game time `now`; call once per frame. A hop presses Space for one hold and lets it go for the next.
  void Want(Vec2 stick, bool hop, double now);
  // Lets every key go at once and forgets the decisions still on their way to the keys.
  void Release();

 private:
  enum Key : uint8_t { Up = 1, Down = 2, Left = 4, Right = 8, Hop = 16 };
  void Press(uint8_t keys);

  // The keys decided on, on their way to the fingers.
  LateHands<uint8_t> late_;
  uint8_t decided_ = 0;
  uint8_t down_ = 0;
};

}  // namespace app
