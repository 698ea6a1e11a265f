#pragma once
// A booster countdown: a glow whose fill drains from full to empty over the effect's duration. Countdowns run
// as free tasks, so they finish (and end their effect) even while the HUD is hidden.

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/widgets/Image.h"

class BoosterCounter : public Component {
 public:
  // Carries the fill image; hidden while no countdown runs.
  Ref<GameObject> glow;
  // Remaining seconds of the countdown that wrote last.
  float timer = 0;
  Ref<Image> filler;

  void Awake() override;

  // Counts `duration` seconds of game time down on the glow, one fill update per frame. Several countdowns
  // may run on one counter at once.
  Routine CountTime(float duration);
  // Hides the glow and fills it back up.
  void EndOfCount();
};
