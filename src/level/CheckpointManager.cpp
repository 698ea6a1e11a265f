/*
 * Keeps one spawn pose that every new ball is created from. Start lists the checkpoints and seeds
 * the pose from the ball in the scene; taking, skipping to or resuming at a checkpoint overwrites
 * it through SpawnAt, and SpawnPlayer reads it. ResumeAt and NextPoint index the list, so they
 * find nothing until Start has filled it.
 */
#include "level/CheckpointManager.h"

#include "audio/AudioSystem.h"
#include "level/CameraFollow.h"
#include "level/CheckPoint.h"
#include "level/LevelManager.h"
#include "level/PlayFeedback.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "profile/Analytics.h"
#include "profile/Player.h"

void CheckpointManager::Start() {
  checkPoints.clear();
  for (Transform* child : transform().children()) {
    auto* checkPoint = child->gameObject().GetComponentInChildren<CheckPoint>(true);
    if (!checkPoint) {
      Log::Warning("Checkpoint list: {0} holds no checkpoint, left out", child->gameObject().name());
      // A child left out takes no index: with checkpoints in the first and third child only, the
      // third gets index 1.
      continue;
    }
    checkPoint->SetManager(this);
    checkPoints.emplace_back(checkPoint);
  }
  if (GameObject* ball = GameObject::FindWithTag("Player")) {
    spawnPosition = ball->transform().position();
    spawnRotation = ball->transform().rotation();
  } else {
    Log::Warning("No ball tagged Player: balls spawn at {0}", spawnPosition);
  }
  lastIndex = -1;
}

void CheckpointManager::PlayerThrowCheckpoint(CheckPoint& checkPoint) {
  SpawnAt(checkPoint);
  Player::PickUp(PickType::Life);
}

void CheckpointManager::SpawnAt(CheckPoint& checkPoint) {
  const Transform& where = checkPoint.spawnPoint ? checkPoint.spawnPoint->transform() : checkPoint.transform();
  spawnPosition = where.position();
  // The heading comes from `spawnAngle`, not from the marker's own rotation; the camera takes its
  // look angle from the spawned ball's rotation.
  spawnRotation = Quat::AngleAxis(checkPoint.spawnAngle, Vec3::Up());
  // A checkpoint missing from the list leaves -1, so the next skip goes to index 0.
  lastIndex = -1;
  for (size_t i = 0; i < checkPoints.size(); ++i)
    if (checkPoints[i] == &checkPoint) lastIndex = static_cast<int>(i);
}

bool CheckpointManager::ResumeAt(int index) {
  if (index < 0 || index >= static_cast<int>(checkPoints.size())) return false;
  for (int i = 0; i <= index; ++i)
    if (CheckPoint* c = checkPoints[static_cast<size_t>(i)].Get()) c->MarkTaken();
  CheckPoint* at = checkPoints[static_cast<size_t>(index)].Get();
  if (!at) return false;
  SpawnAt(*at);
  // Looked up before SpawnPlayer, because afterwards the search by tag could return the new ball
  // and destroy that one.
  GameObject* ball = GameObject::FindWithTag("Player");
  SpawnPlayer();
  if (ball) GameObject::Destroy(ball);
  return true;
}

void CheckpointManager::SpawnPlayer() {
  if (!ballTemplate) {
    Log::Warning("No ball template: nothing to respawn");
    return;
  }
  GameObject& ball = GameObject::Instantiate(*ballTemplate, spawnPosition, spawnRotation,
                                             player ? &player->transform() : nullptr);
  if (Camera* cam = Camera::main()) {
    if (auto* follow = cam->gameObject().GetComponent<CameraFollow>()) follow->SetNewTarget(ball.transform());
  }
  if (AudioSystem::Instance) AudioSystem::Instance->PlaySound("Respawn");
  PlayFeedback::Respawn(spawnPosition);
  OnPlayerSpawn.Invoke();
}

void CheckpointManager::NextPoint() {
  // With three checkpoints, -1 leads to index 0, while 2 gives 3, which is past the end and stops
  // here.
  const int next = lastIndex + 1;
  if (next >= static_cast<int>(checkPoints.size()) || !checkPoints[static_cast<size_t>(next)]) {
    Log::Warning("No checkpoint after {0}: nothing to skip to", lastIndex);
    return;
  }
  const int levelNumber = LevelManager::Instance ? LevelManager::Instance->level : 0;
  // Reported before the next call overwrites `lastIndex`, so the event carries the checkpoint
  // skipped from.
  Analytics::Custom("Skip", AnalyticParam("level", Json(levelNumber)), AnalyticParam("lastCheckpoint", Json(lastIndex)));
  PlayerThrowCheckpoint(*checkPoints[static_cast<size_t>(next)]);
  SpawnPlayer();
}
