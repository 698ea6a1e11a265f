#include "level/FinishTrigger.h"

#include "core/GameStateManager.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"

void FinishTrigger::OnTriggerEnter(Collider& other) {
  if (other.gameObject().CompareTag("Player") && GameStateManager::Instance)
    GameStateManager::Instance->ChangeState(GameState::Finish);
}
