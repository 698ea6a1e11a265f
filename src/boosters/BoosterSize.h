#pragma once
// The HUD's grow/shrink indicator: an icon and a countdown for each running size booster.

#include "boosters/BoosterCounter.h"

class BoosterSize : public BoosterCounter {
 public:
  Ref<GameObject> iconBig;
  Ref<GameObject> iconSmall;

  // Show the grow (or shrink) icon for a countdown of `time` seconds; the first to end hides the indicator.
  void CountBig(float time) { Routines::StartFree(CountIcon(iconBig, time)); }
  void CountSmall(float time) { Routines::StartFree(CountIcon(iconSmall, time)); }

 private:
  Routine CountIcon(Ref<GameObject> icon, float time);
};
