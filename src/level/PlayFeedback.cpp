/*
 * Turns each play event into particle settings, a sound or a HUD event, keeping no state between
 * calls. Bursts pass through the local Emit(), which tones them down for reduced motion. The
 * swelling rings and the aura go straight to Particles::Emit, the rings behind an early return
 * that skips them for reduced motion. Whatever must happen for every player, such as a sound or a
 * HUD event, therefore has to stand before that return.
 */
#include "level/PlayFeedback.h"

#include "audio/AudioSystem.h"
#include "core/PlayerOptions.h"
#include "level/CameraFollow.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Particles.h"
#include "profile/BoosterKinds.h"

WorldEvent<Vec3> PlayFeedback::OnCoin;
WorldEvent<bool> PlayFeedback::OnCheckpoint;

namespace {

constexpr Color kGold{1.0f, 0.82f, 0.2f, 1};
constexpr Color kPaleGold{1.0f, 0.95f, 0.6f, 1};
constexpr Color kGateGreen{0.3f, 1.0f, 0.5f, 1};
constexpr Color kLost{1.0f, 0.35f, 0.2f, 1};
// Metal on metal: warm sparks.
constexpr Color kSpark{1.0f, 0.85f, 0.4f, 1};
constexpr Color kConfetti[] = {{1.0f, 0.3f, 0.35f, 1}, {0.25f, 0.7f, 1.0f, 1}, {1.0f, 0.85f, 0.2f, 1},
                               {0.35f, 0.9f, 0.45f, 1}, {0.75f, 0.4f, 1.0f, 1}};

// A lost ball jolts the camera this long and this far.
constexpr float kShakeSeconds = 0.35f, kShakeStrength = 0.35f;

// Without an audio system the effect is simply silent.
void Play(const char* sound) {
  if (AudioSystem* audio = AudioSystem::Instance.Get()) audio->PlaySound(sound);
}

// Reduced motion keeps the bursts but makes them fewer and slower.
void Emit(ParticleBurst b) {
  // Works on its own copy of the burst. The count is rounded up, so 14 sparks become 7 and a
  // single one stays 1 instead of vanishing.
  if (PlayerOptions::ReducedMotion()) {
    b.count = (b.count + 1) / 2;
    b.speed *= 0.5f;
  }
  Particles::Emit(b);
}

}  // namespace

Color PlayFeedback::BoosterColor(PickType type) {
  const BoosterKind* booster = FindBooster(type);
  // White stands in for a type that has no booster entry, so callers need no check of their own.
  return booster ? booster->colour : Color::White();
}

void PlayFeedback::Coin(const Vec3& at) {
  Emit({.position = at, .count = 14, .color = kGold, .colorAlt = kPaleGold, .speed = 3.5f, .direction = Vec3::Up(),
        .spread = 1.2f, .life = 0.5f, .size = 0.22f, .sizeEnd = 0.04f, .gravity = 6, .drag = 1.5f});
  OnCoin.Invoke(at);
}

void PlayFeedback::BoosterPicked(const Vec3& at, PickType type) {
  const Color c = BoosterColor(type);
  Emit({.position = at, .count = 24, .color = c, .colorAlt = Color::White(), .speed = 4.5f, .life = 0.7f,
        .size = 0.28f, .sizeEnd = 0.05f, .gravity = 2, .drag = 2});
}

// Bypasses Emit(), so reduced motion does not slow it. Spread and spark size follow the ball: a
// radius of 0.5 gives 0.575 and 0.16, a radius of 1 gives 1.15 and 0.32.
void PlayFeedback::Aura(const Vec3& ball, float radius, PickType type) {
  const Color c = BoosterColor(type);
  Particles::Emit({.position = ball, .count = 1, .color = c, .colorAlt = Color::White(), .speed = 0.6f,
                   .direction = Vec3::Up(), .spread = 1.5f, .radius = radius * 1.15f, .life = 0.45f,
                   .size = 0.16f * radius * 2, .sizeEnd = 0.02f, .drag = 0.5f});
}

void PlayFeedback::BoosterEnded(const Vec3& ball, PickType type) {
  Emit({.position = ball, .count = 12, .color = BoosterColor(type), .colorAlt = Color::White(), .speed = 1.5f,
        .radius = 0.5f, .life = 0.5f, .size = 0.2f, .sizeEnd = 0.0f, .drag = 2});
  Play("BoosterEnd");
}

void PlayFeedback::Checkpoint(const Vec3& gate, bool lifeGiven) {
  Emit({.position = gate + Vec3{0, 1.2f, 0}, .count = 30, .color = kGateGreen, .colorAlt = Color::White(),
        .speed = 5, .direction = Vec3::Up(), .spread = 1.4f, .radius = 1.5f, .life = 0.8f, .size = 0.3f,
        .sizeEnd = 0.05f, .gravity = 5, .drag = 1});
  // Raised ahead of the reduced motion return, so the HUD hears of the checkpoint either way.
  OnCheckpoint.Invoke(lifeGiven);
  // The gate rings out: a green ring swelling from it, left out for reduced motion.
  if (PlayerOptions::ReducedMotion()) return;
  const Color ring{kGateGreen.r, kGateGreen.g, kGateGreen.b, 0.9f};
  // One particle with no speed: the swelling comes from its size alone, growing from 1.5 to 7 over
  // its life. Both colours are the same, so the ring keeps to one tint.
  Particles::Emit({.position = gate + Vec3{0, 1.2f, 0}, .count = 1, .shape = ParticleShape::Ring, .color = ring,
                   .colorAlt = ring, .speed = 0, .life = 0.5f, .size = 1.5f, .sizeEnd = 7.0f});
}

void PlayFeedback::BallLost(const Vec3& at) {
  Emit({.position = at, .count = 28, .color = kLost, .colorAlt = kSpark, .speed = 6, .life = 0.6f, .size = 0.3f,
        .sizeEnd = 0.05f, .gravity = 4, .drag = 2.5f});
  Play("Lost");
  // Only the shake is left out from here on; the burst and the sound have already gone off. A main
  // camera without a CameraFollow gets no shake either.
  if (PlayerOptions::ReducedMotion()) return;
  if (Camera* cam = Camera::main())
    if (auto* follow = cam->gameObject().GetComponent<CameraFollow>()) follow->Shake(kShakeSeconds, kShakeStrength);
}

void PlayFeedback::Respawn(const Vec3& at) {
  Emit({.position = at, .count = 16, .color = Color::White(), .colorAlt = kPaleGold, .speed = 2.5f,
        .direction = Vec3::Up(), .spread = 1, .radius = 0.4f, .life = 0.6f, .size = 0.18f, .sizeEnd = 0.02f,
        .drag = 1});
  // The flash: a ring swelling from the ball, left out for reduced motion.
  if (PlayerOptions::ReducedMotion()) return;
  Particles::Emit({.position = at, .count = 1, .shape = ParticleShape::Ring, .color = {1, 1, 1, 0.9f},
                   .colorAlt = {1, 1, 1, 0.9f}, .speed = 0, .life = 0.45f, .size = 0.6f, .sizeEnd = 4.0f});
}

void PlayFeedback::Finish(const Vec3& gate) {
  // One burst for each colour, with colorAlt equal to color so that the colours stay distinct: 5
  // times 24 makes 120 pieces, or 60 with reduced motion. They shrink only from 0.3 to 0.22, so
  // they stay visible as they fall, where the other bursts dwindle to almost nothing.
  for (size_t i = 0; i < std::size(kConfetti); ++i)
    Emit({.position = gate + Vec3{0, 3, 0}, .count = 24, .shape = ParticleShape::Confetti, .color = kConfetti[i],
          .colorAlt = kConfetti[i], .speed = 7, .direction = Vec3::Up(), .spread = 1.3f, .radius = 1.5f,
          .life = 2.0f, .size = 0.3f, .sizeEnd = 0.22f, .gravity = 6, .drag = 1.2f});
}

// Has no limit on how often it runs: SpikeWall spaces the calls, leaving at least 0.25 seconds of
// game time between two bounces off the same wall. The sparks start at the point given, the
// shield-coloured burst within a radius of 0.6 around it.
void PlayFeedback::ShieldBounce(const Vec3& at) {
  const Color shield = BoosterColor(PickType::Shield);
  Emit({.position = at, .count = 20, .color = kSpark, .colorAlt = Color::White(), .speed = 6, .life = 0.4f,
        .size = 0.2f, .sizeEnd = 0.03f, .gravity = 8, .drag = 3});
  Emit({.position = at, .count = 14, .color = shield, .colorAlt = Color::White(), .speed = 3, .radius = 0.6f,
        .life = 0.5f, .size = 0.25f, .sizeEnd = 0.04f, .drag = 2});
  Play("ShieldBounce");
  // The shield flares: a ring of its colour swelling from the ball, left out for reduced motion.
  if (PlayerOptions::ReducedMotion()) return;
  const Color flare{shield.r, shield.g, shield.b, 0.95f};
  Particles::Emit({.position = at, .count = 1, .shape = ParticleShape::Ring, .color = flare, .colorAlt = flare,
                   .speed = 0, .life = 0.35f, .size = 1.2f, .sizeEnd = 3.2f});
}
