#pragma once
// The start-up scene's driver: opens analytics and moves straight on to the level the player reached.

#include "core/Singleton.h"

class InitSystem : public Singleton<InitSystem> {
 public:
  void Start() override;
};
