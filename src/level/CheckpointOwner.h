#pragma once
// What a checkpoint asks of the manager that listed it. The manager (CheckpointManager) reads its
// checkpoints and extends this as its base, so a checkpoint reaches it without either file needing the other.

#include "platform/Component.h"

class CheckPoint;

class CheckpointOwner : public Component {
 public:
  // Moves the spawn point to this checkpoint and grants a life.
  virtual void PlayerThrowCheckpoint(CheckPoint& checkPoint) = 0;
};
