#pragma once
// Which booster effects run on a ball, as the hazards read it. The ball's booster component (BoosterEffects,
// in boosters/, above this folder) extends this as its base and keeps it up to date, so the hazards read it
// without naming the boosters.

#include <map>

#include "platform/Component.h"
#include "profile/Resource.h"

class BoosterStatus : public Component {
 public:
  // Which effects run. Filled at the booster component's first frame.
  std::map<PickType, bool> effectsStatus;

  bool IsRunning(PickType type) const {
    const auto it = effectsStatus.find(type);
    return it != effectsStatus.end() && it->second;
  }
};
