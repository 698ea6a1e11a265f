/*
 * The trigger ignores anything but a ball, then checks for the shield: without one the ball is
 * killed and the parts stay put.
 */
#include "level/PlankLogic.h"

#include "level/BallEffects.h"

void PlankLogic::OnTriggerEnter(Collider& other) {
  if (!BallEffects::IsBall(other)) return;
  if (!BallEffects::Has(other, PickType::Shield)) {
    BallEffects::Kill(other);
    return;
  }
  for (const Ref<Rigidbody>& part : parts) {
    if (!part) continue;
    part->SetUseGravity(true);
    part->SetKinematic(false);
  }
}
