#pragma once
// The level's checkpoints in track order (the order of this object's children) and the current spawn
// point; creates the next ball there when the last one is lost.

#include <vector>

#include "core/StaticInstance.h"
#include "level/CheckpointOwner.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/WorldEvent.h"

class CheckPoint;

class CheckpointManager : public StaticInstance<CheckpointManager, CheckpointOwner> {
 public:
  // Fired after every respawn, once the new ball exists.
  static inline WorldEvent<> OnPlayerSpawn;

  // What a respawn creates.
  const Template* ballTemplate = nullptr;
  // Parent of the spawned balls.
  Ref<GameObject> player;
  std::vector<Ref<CheckPoint>> checkPoints;
  Vec3 spawnPosition;
  Quat spawnRotation;
  // Index in checkPoints of the checkpoint taken last; -1 before any.
  int lastIndex = -1;

  // Moves the spawn point to this checkpoint and grants a life.
  void PlayerThrowCheckpoint(CheckPoint& checkPoint) override;
  // Creates a new ball at the spawn point and points the camera at it; the caller removes the old ball.
  void SpawnPlayer();
  // Skips to the checkpoint after the last one taken and spawns a ball there; the current ball stays.
  void NextPoint();
  // A run continued from checkpoint `index`: it and those before it are taken (quietly, and granting nothing),
  // and the ball is put there in place of the one at the start. False when there is no such checkpoint.
  bool ResumeAt(int index);

  void Start() override;

 private:
  // The spawn point moves to this checkpoint.
  void SpawnAt(CheckPoint& checkPoint);
};
