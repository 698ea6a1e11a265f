#pragma once
// Sets the player record up once per run, at the first frame of the first scene that holds one, and opens
// a new play day on the first start of a calendar day. Scenes place it so that it starts before anything
// that reads the record.

#include "core/Singleton.h"

class PlayerSystem : public Singleton<PlayerSystem> {
 public:
  void Start() override;

 private:
  static void CheckPlayDay();
};
