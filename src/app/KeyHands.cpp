/*
 * Turns a wanted stick and hop into key-down and key-up events: Want builds a bit mask, late_
 * delays it, and Press sends only the keys whose bit differs from down_.
 */
#include "app/KeyHands.h"

#include "engine/InputFeed.h"

namespace app {
namespace {

constexpr struct {
  uint8_t bit;
  KeyCode code;
} kKeys[] = {{1, KeyCode::UpArrow}, {2, KeyCode::DownArrow}, {4, KeyCode::LeftArrow}, {8, KeyCode::RightArrow},
             {16, KeyCode::Space}};

}  // namespace

KeyHands::KeyHands(double phase) : late_(kReaction, kHold, phase) {}

void KeyHands::Want(Vec2 stick, bool hop, double now) {
  auto decide = [&] {
    uint8_t keys = 0;
    if (stick.y > kPressAt) keys |= Up;
    if (stick.y < -kPressAt) keys |= Down;
    if (stick.x < -kPressAt) keys |= Left;
    if (stick.x > kPressAt) keys |= Right;
    // Space must come up between two hops for the second to count.
    if (hop && !(decided_ & Hop)) keys |= Hop;
    // Remembered when decided, not when pressed, so the next decision is compared with this one
    // even while it is still on its way.
    return decided_ = keys;
  };
  late_.Tick(now, decide, [this](uint8_t keys) { Press(keys); });
}

void KeyHands::Release() {
  Press(0);
  late_.Forget();
  decided_ = 0;
}

void KeyHands::Press(uint8_t keys) {
  for (const auto& k : kKeys) {
    const bool want = keys & k.bit, held = down_ & k.bit;
    if (want == held) continue;
    if (want) engine::InputFeed::KeyDown(k.code);
    else engine::InputFeed::KeyUp(k.code);
  }
  down_ = keys;
}

}  // namespace app
