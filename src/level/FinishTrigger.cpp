#include "level/FinishTrigger.h"

#include "core/GameStateManager.h"
#include "level/PlayFeedback.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"

void FinishTrigger::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag("Player") || !GameStateManager::Instance) return;
  // The celebration belongs to the win, not to every pass through the gate.
  if (GameStateManager::State() != GameState::Finish) PlayFeedback::Finish(transform().position());
  GameStateManager::Instance->ChangeState(GameState::Finish);
}
