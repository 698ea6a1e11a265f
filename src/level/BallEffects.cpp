/*
 * Passes a hazard's hit on to the ball's BallHealth, which ignores it while canDead is false.
 */
#include "level/BallEffects.h"

#include "level/BallHealth.h"

void BallEffects::Kill(const Collider& other) {
  if (auto* health = other.gameObject().GetComponent<BallHealth>()) health->Dead();
}
