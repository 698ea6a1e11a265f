#include "boosters/BoosterEffects.h"

#include "boosters/Booster.h"
#include "level/BallHealth.h"
#include "platform/Log.h"
#include "profile/BoosterKinds.h"

void BoosterEffects::Start() {
  health = gameObject().GetComponent<BallHealth>();
  effectsStatus.clear();
  for (const BoosterKind& b : BoosterKinds()) effectsStatus.emplace(b.type, false);
}

void BoosterEffects::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag("Booster")) return;
  if (Booster* booster = other.gameObject().GetComponent<Booster>()) UseBooster(booster->type, booster->duration);
}

void BoosterEffects::UseBooster(PickType type, float time) {
  OnBoosterUse.Invoke(type, time);
  switch (type) {
    case PickType::Increase: BoosterIncrease(time); break;
    case PickType::Decrease: BoosterDecrease(time); break;
    default: Switch(type, true); break;
  }
}

void BoosterEffects::Switch(PickType type, bool active) {
  switch (type) {
    case PickType::Magnet: SetMagnet(active); break;
    case PickType::Shield: SetShield(active); break;
    default: break;
  }
}

void BoosterEffects::SetMagnet(bool active) {
  if (active) OnBoosterStart.Invoke(PickType::Magnet);
  if (magnetSphere) magnetSphere->SetActive(active);
  effectsStatus[PickType::Magnet] = active;
  if (!active) OnBoosterEnd.Invoke(PickType::Magnet);
}

void BoosterEffects::SetShield(bool active) {
  if (active) OnBoosterStart.Invoke(PickType::Shield);
  if (health) health->canDead = !active;
  effectsStatus[PickType::Shield] = active;
  if (!active) OnBoosterEnd.Invoke(PickType::Shield);
}

void BoosterEffects::BoosterIncrease(float sec) { StartCoroutine(SizeEffect(PickType::Increase, sec)); }

void BoosterEffects::BoosterDecrease(float sec) { StartCoroutine(SizeEffect(PickType::Decrease, sec)); }

Routine BoosterEffects::SizeEffect(PickType type, float time) {
  const bool grow = type == PickType::Increase;
  effectsStatus[type] = true;
  OnBoosterStart.Invoke(type);

  Transform& ball = transform();
  const Vec3 startScale = ball.localScale();
  const float smooth = 0.01f;
  Vec3 scaleChange = grow ? Vec3{0.02f, 0.02f, 0.02f} : Vec3{-0.02f, -0.02f, -0.02f};
  // "Short of" means below the bound when growing and above it when shrinking.
  auto shortOf = [grow](float x, float bound) { return grow ? x < bound : x > bound; };
  auto beyond = [grow](float x, float bound) { return grow ? x > bound : x < bound; };

  const float bound = startScale.x * (grow ? scaleUp : scaleDown);
  while (shortOf(ball.localScale().x, bound)) {
    ball.SetLocalScale(ball.localScale() + scaleChange);
    co_await Wait::Seconds(smooth);
    // Each step takes two nominal steps (0.02 s) off the hold: its own and its twin's on the way back. A step
    // really lasts a whole frame, since the 0.01 s wait ends at the next one, so the effect outlasts `time`: at
    // 60 frames a second a 15 s grow takes about 15.7 s, and one whose hold the steps use up still grows and
    // returns in full.
    time -= 2 * smooth;
  }
  co_await Wait::Seconds(time);

  Log::Info("Back to normal");
  scaleChange = -scaleChange;
  while (beyond(ball.localScale().x, startScale.x)) {
    ball.SetLocalScale(ball.localScale() + scaleChange);
    co_await Wait::Seconds(smooth);
  }
  effectsStatus[type] = false;
  OnBoosterEnd.Invoke(type);
}
