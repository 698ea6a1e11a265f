/*
 * On contact the ball's controller is remembered and its speedMulti raised; when contact ends,
 * that remembered controller is set back to 1, not to whatever value it had before.
 */
#include "level/JumperTrack.h"

#include "level/BallController.h"
#include "level/BallEffects.h"
#include "platform/Collision.h"
#include "platform/Log.h"

void JumperTrack::OnCollisionEnter(const Collision& collision) {
  if (!collision.collider || !BallEffects::IsBall(*collision.collider)) return;
  Log::Info("Ball on jumper");
  ball = collision.collider->gameObject().GetComponent<BallController>();
  if (ball) ball->speedMulti = speedMultipier;
}

void JumperTrack::OnCollisionExit(const Collision& collision) {
  if (!collision.collider || !BallEffects::IsBall(*collision.collider)) return;
  if (ball) ball->speedMulti = 1;
  Log::Info("Ball out jumper");
}
