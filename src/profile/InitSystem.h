#pragma once
// The start-up scene's driver: opens analytics and moves straight on to the level the player reached.

#include "core/Singleton.h"

class InitSystem : public Singleton<InitSystem> {
 public:
  void Start() override;

  // The stored level, or the furthest level below it that the scene list holds (the stored one when none).
  static int PlayableLevel(int stored);
};
