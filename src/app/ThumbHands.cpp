#include "app/ThumbHands.h"

#include <algorithm>
#include <cmath>

#include "app/AutopilotScreens.h"
#include "content/screens/UiPaths.h"
#include "engine/WidgetInput.h"

namespace app {

// A stream of its own, apart from the pilot's wander, so the thumb's draws leave the keys newcomer's untouched.
ThumbHands::ThumbHands(uint64_t seed)
    : random_(static_cast<uint32_t>((seed ^ (seed >> 32)) + 0x9E3779B9u)),
      late_(kReaction, kBeat, random_.Uniform(0.0, kBeat)),
      directionOff_(random_.Normal()),
      reachOff_(random_.Normal()) {}

void ThumbHands::Want(Vec2 stick, bool hop, double now) {
  auto decide = [&] {
    // The finger is lifted for a beat after a tap before it can tap again.
    const bool hopNow = hop && !decidedHop_;
    decidedHop_ = hopNow;
    return Decision{Unsteady(stick), hopNow};
  };
  late_.Tick(now, decide, [this](const Decision& d) { Apply(d); });
  const float step = movedAt_ < 0 ? 0.0f : kThumbSpeed * static_cast<float>(now - movedAt_);
  movedAt_ = now;
  const Vec2 way = aim_ - thumb_;
  const float distance = way.Magnitude();
  thumb_ = distance <= step ? aim_ : thumb_ + way * (step / distance);
  joystick_.Hold(thumb_);
}

Vec2 ThumbHands::Unsteady(Vec2 stick) {
  // Each beat the error keeps this much of itself and takes a fresh draw for the rest, so its spread stays one.
  static const float keep = static_cast<float>(std::exp(-kBeat / kDrift));
  static const float fresh = std::sqrt(1 - keep * keep);
  directionOff_ = directionOff_ * keep + random_.Normal() * fresh;
  reachOff_ = reachOff_ * keep + random_.Normal() * fresh;
  const float reach = std::min(stick.Magnitude(), 1.0f);
  if (reach <= 0) return {};
  const float angle = std::atan2(stick.y, stick.x) + directionOff_ * kDirectionSpread * Mathf::Deg2Rad;
  const float held = std::clamp(reach * (1 + reachOff_ * kReachSpread), 0.0f, 1.0f);
  return {std::cos(angle) * held, std::sin(angle) * held};
}

void ThumbHands::Apply(const Decision& decision) {
  aim_ = decision.stick;
  if (decision.hop) TapHop();
}

void ThumbHands::TapHop() {
  if (GameObject* button = AutopilotScreens::ShownButton(content::ui_paths::kHopButton))
    engine::PressWidget(*button);
}

void ThumbHands::Release() {
  joystick_.Release();
  // A thumb put back down on a floating joystick starts from its middle.
  thumb_ = {};
  aim_ = {};
  late_.Forget();
  movedAt_ = -1;
  decidedHop_ = false;
}

}  // namespace app
