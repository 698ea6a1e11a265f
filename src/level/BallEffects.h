#pragma once
// What the hazards ask of a ball that touched them: is it the ball, and which booster effects protect it.

#include "level/BoosterStatus.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "profile/Resource.h"

namespace BallEffects {
// The touching collider belongs to the ball.
inline bool IsBall(const Collider& other) { return other.gameObject().CompareTag("Player"); }

// True while the ball's booster effect of this type runs; a ball without boosters has none.
inline bool Has(const Collider& other, PickType type) {
  const auto* effects = other.gameObject().GetComponent<BoosterStatus>();
  return effects && effects->IsRunning(type);
}

// Kills the ball behind this collider, if it has a health component.
void Kill(const Collider& other);
}  // namespace BallEffects
