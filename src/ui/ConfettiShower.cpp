#include "ui/ConfettiShower.h"

#include <algorithm>
#include <cmath>

#include "core/PlayerOptions.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace {
// Air slows a flake's fall to a flutter; the sway swings it sideways as it falls.
constexpr float kDrag = 1.6f, kSwayPixels = 90, kSwayRate = 5;
// The last part of a shower, over which the flakes shrink away rather than vanish.
constexpr float kFadeSeconds = 0.5f;
}  // namespace

float ConfettiShower::Next01() {
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ConfettiShower::Play() {
  gentle_ = PlayerOptions::ReducedMotion();
  flakes_.resize(pieces.size());
  live_ = gentle_ ? pieces.size() / 3 : pieces.size();
  const RectTransform* area = gameObject().GetComponent<RectTransform>();
  const Rect room = area ? area->rect() : Rect{};
  const Vec2 corner{room.x, room.y};
  const Vec2 spot = origin && area ? area->CanvasToLocal(origin->WorldCenter()) - corner : Vec2{};
  for (size_t i = 0; i < flakes_.size(); ++i) {
    Flake& f = flakes_[i];
    if (origin) {
      // Up and out in a fan, never straight down.
      const float turn = (Next01() * 1.6f - 0.8f) * Mathf::PI;
      const float speed = launchSpeed * (0.45f + 0.55f * Next01());
      f.position = spot;
      f.velocity = {std::sin(turn) * speed, std::cos(turn) * speed};
    } else {
      // Let go just above the top edge, a few at a time, so the rain keeps coming for a while.
      f.position = {room.width * Next01(), room.height + 20 + 400 * Next01()};
      f.velocity = {(Next01() - 0.5f) * 200, -launchSpeed * (0.2f + 0.5f * Next01())};
    }
    f.angle = 360 * Next01();
    f.spin = gentle_ ? 0 : (Next01() - 0.5f) * 900;
    f.sway = Next01() * 2 * Mathf::PI;
    if (pieces[i]) pieces[i]->gameObject().SetActive(i < live_);
  }
  age_ = 0;
}

void ConfettiShower::Update() {
  if (age_ < 0) return;
  const float dt = Time::unscaledDeltaTime();
  age_ += dt;
  if (age_ >= seconds) {
    Hide();
    return;
  }
  const float fall = gentle_ ? gravity * 0.35f : gravity;
  const float shrink = std::clamp((seconds - age_) / kFadeSeconds, 0.0f, 1.0f);
  const float drag = std::exp(-kDrag * dt);
  for (size_t i = 0; i < live_; ++i) {
    RectTransform* piece = pieces[i].Get();
    if (!piece) continue;
    Flake& f = flakes_[i];
    f.velocity = {f.velocity.x * drag, f.velocity.y * drag - fall * dt};
    const float swing = gentle_ ? 0 : std::sin(age_ * kSwayRate + f.sway) * kSwayPixels;
    f.position = f.position + f.velocity * dt;
    f.angle += f.spin * dt;
    piece->anchoredPosition = {f.position.x + swing, f.position.y};
    piece->SetRotationZ(f.angle);
    // A paper square turning over shows its edge now and then.
    const float flip = gentle_ ? 1 : 0.35f + 0.65f * std::abs(std::cos(age_ * 6 + f.sway));
    piece->transform().SetLocalScale({shrink, shrink * flip, 1});
  }
}

void ConfettiShower::Hide() {
  age_ = -1;
  for (const Ref<RectTransform>& piece : pieces)
    if (piece) piece->gameObject().SetActive(false);
}
