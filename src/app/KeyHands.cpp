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

KeyHands::KeyHands(double phase) : phase_(phase) {}

void KeyHands::Want(Vec2 stick, bool hop, double now) {
  if (nextDecision_ < 0) nextDecision_ = now + phase_;
  if (now >= nextDecision_) {
    uint8_t keys = 0;
    if (stick.y > kPressAt) keys |= Up;
    if (stick.y < -kPressAt) keys |= Down;
    if (stick.x < -kPressAt) keys |= Left;
    if (stick.x > kPressAt) keys |= Right;
    // Space must come up between two hops for the second to count.
    if (hop && !(decided_ & Hop)) keys |= Hop;
    decided_ = keys;
    if (count_ == queue_.size()) {
      Press(queue_[first_].keys);
      first_ = (first_ + 1) % queue_.size();
      --count_;
    }
    queue_[(first_ + count_) % queue_.size()] = {now + kReaction, keys};
    ++count_;
    nextDecision_ += kHold;
    // After a stall (a pause, a slow frame) the beat starts again from now instead of deciding in a burst.
    if (nextDecision_ <= now) nextDecision_ = now + kHold;
  }
  while (count_ > 0 && queue_[first_].at <= now) {
    Press(queue_[first_].keys);
    first_ = (first_ + 1) % queue_.size();
    --count_;
  }
}

void KeyHands::Release() {
  Press(0);
  count_ = 0;
  first_ = 0;
  nextDecision_ = -1;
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
