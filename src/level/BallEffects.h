#pragma once
// What the hazards ask of a ball that touched them: is it the ball, and which booster effects protect it.

#include "boosters/BoosterEffects.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "profile/Resource.h"

namespace BallEffects {
// The touching collider belongs to the ball.
inline bool IsBall(const Collider& other) { return other.gameObject().CompareTag("Player"); }

// True while the ball's booster effect of this type runs; a ball without boosters has none.
inline bool Has(const Collider& other, PickType type) {
  const auto* effects = other.gameObject().GetComponent<BoosterEffects>();
  if (!effects) return false;
  const auto it = effects->effectsStatus.find(type);
  return it != effects->effectsStatus.end() && it->second;
}

// Kills the ball behind this collider, if it has a health component.
void Kill(const Collider& other);
}  // namespace BallEffects
