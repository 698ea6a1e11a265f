/*
 * Reacts once to the player's ball entering the trigger: switches to the taken look, plays sound
 * and effect, then has the manager move the spawn point and grant the life.
 */
#include "level/CheckPoint.h"

#include "audio/AudioSystem.h"
#include "level/PlayFeedback.h"
#include "platform/Collider.h"

void CheckPoint::Start() { canCheck = true; }

void CheckPoint::OnTriggerEnter(Collider& other) {
  if (canCheck && other.gameObject().CompareTag("Player")) PickUpCheckPoint();
}

void CheckPoint::PickUpCheckPoint() {
  // Clearing `canCheck` first means a second entry, such as a ball respawned inside this trigger,
  // grants no further life.
  MarkTaken();
  ActiveCheckpoint();
  if (manager) manager->PlayerThrowCheckpoint(*this);
  // The manager is what grants the life.
  PlayFeedback::Checkpoint(transform().position(), manager != nullptr);
}

void CheckPoint::MarkTaken() {
  canCheck = false;
  if (spawnPoint) spawnPoint->SetActive(false);
  if (active) active->SetActive(true);
}

void CheckPoint::ActiveCheckpoint() {
  if (AudioSystem::Instance) AudioSystem::Instance->PlaySound("Checkpoint");
  if (pickUp) pickUp->SetActive(true);
  if (active) active->SetActive(true);
  StartCoroutine(WaitAfterPickUp());
}

Routine CheckPoint::WaitAfterPickUp() {
  co_await Wait::Seconds(3);
  if (pickUp) pickUp->SetActive(false);
}
