#include "level/BallHealth.h"

#include "level/BallController.h"
#include "level/CheckpointManager.h"
#include "level/PlayFeedback.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "profile/Player.h"

void BallHealth::Start() { control = gameObject().GetComponent<BallController>(); }

void BallHealth::Update() {
  if (transform().position().y <= kFallHeight) Respawn();
}

void BallHealth::Dead() {
  if (!canDead) return;
  if (control) control->canInput = false;
  Respawn();
}

void BallHealth::Respawn() {
  // A ball can be hit by two hazards in one step, or hit and fall in one frame, before its removal takes
  // effect; it is lost once.
  if (gameObject().isBeingDestroyed()) return;
  PlayFeedback::BallLost(transform().position());
  if (canDead) Player::GetHit();
  if (CheckpointManager::Instance) CheckpointManager::Instance->SpawnPlayer();
  else Log::Warning("No checkpoint manager: the lost ball is not replaced");
  GameObject::Destroy(&gameObject());
}
