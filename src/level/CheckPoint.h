#pragma once
// A checkpoint on the track: the ball rolling through it takes it once per run, which moves the spawn point
// here and grants a life.

#include "level/CheckpointOwner.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class Collider;

class CheckPoint : public Component {
 public:
  // Heading of a ball spawned here, in degrees about the vertical axis.
  float spawnAngle = 0;
  // Where a ball spawned here is placed; hidden once the checkpoint is taken.
  Ref<GameObject> spawnPoint;
  // Effect shown for 3 s when the checkpoint is taken.
  Ref<GameObject> pickUp;
  // The taken look, shown from then on.
  Ref<GameObject> active;
  bool canCheck = false;

  void SetManager(CheckpointOwner* checkpointManager) { manager = checkpointManager; }
  // Plays the checkpoint sound and shows the taken look and the pick-up effect.
  void ActiveCheckpoint();
  // Taken in an earlier start of this run: the taken look, quietly, and it is not taken again.
  void MarkTaken();

  void Start() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void PickUpCheckPoint();
  Routine WaitAfterPickUp();

  Ref<CheckpointOwner> manager;
};
