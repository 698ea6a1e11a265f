/*
 * Start caches the object's Animation; the trigger then either plays kOpenState or kills the ball.
 * Without an Animation a grown or shielded ball is still spared, but nothing swings.
 */
#include "level/TurniketLogic.h"

#include "level/BallEffects.h"
#include "platform/GameObject.h"

void TurniketLogic::Start() { anim = gameObject().GetComponent<Animation>(); }

void TurniketLogic::OnTriggerEnter(Collider& other) {
  if (!BallEffects::IsBall(other)) return;
  if (BallEffects::Has(other, PickType::Increase) || BallEffects::Has(other, PickType::Shield)) {
    if (anim) anim->Play(kOpenState);
  } else {
    BallEffects::Kill(other);
  }
}
