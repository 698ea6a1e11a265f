/*
 * Shows feedback at the ball for its booster effects: an aura every frame for each effect that is
 * on, and a closing one when an end event arrives. The event subscription lasts only while the
 * component is enabled.
 */
#include "boosters/BoosterAura.h"

#include "boosters/BoosterEffects.h"
#include "level/PlayFeedback.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"

void BoosterAura::Start() { effects_ = gameObject().GetComponent<BoosterEffects>(); }

void BoosterAura::OnEnable() { BoosterEffects::OnBoosterEnd.Add(this, &BoosterAura::Ended); }

void BoosterAura::OnDisable() { BoosterEffects::OnBoosterEnd.Remove(this, &BoosterAura::Ended); }

float BoosterAura::Radius() const {
  const auto* sphere = gameObject().GetComponent<SphereCollider>();
  // The collider's radius is unscaled, so the x scale is applied: 0.5 at scale 1.4 gives 0.7.
  return (sphere ? sphere->radius() : 0.5f) * transform().localScale().x;
}

void BoosterAura::Update() {
  if (!effects_) return;
  for (const auto& [type, on] : effects_->effectsStatus)
    if (on) PlayFeedback::Aura(transform().position(), Radius(), type);
}

void BoosterAura::Ended(PickType type) {
  // The events are class-wide; only the ball still in play shows the end.
  if (gameObject().isBeingDestroyed()) return;
  PlayFeedback::BoosterEnded(transform().position(), type);
}
