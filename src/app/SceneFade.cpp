#include "app/SceneFade.h"

#include <algorithm>

namespace app {

void SceneFade::Advance(float dt, bool loadPending) {
  if (!shown_) {
    // The start-up scene is never seen: the first frame shown is the first one without a load to come.
    show_ = shown_ = !loadPending;
    return;
  }
  switch (phase_) {
    case Phase::Clear:
    case Phase::In:
      if (loadPending) {
        cover_ = std::min(1.0f, cover_ + dt / kOutSeconds);
        phase_ = cover_ == 1 ? Phase::Covered : Phase::Out;
      } else if (phase_ == Phase::In) {
        cover_ = std::max(0.0f, cover_ - dt / kInSeconds);
        if (cover_ == 0) phase_ = Phase::Clear;
      }
      break;
    case Phase::Out:
      cover_ = std::min(1.0f, cover_ + dt / kOutSeconds);
      if (cover_ == 1) phase_ = Phase::Covered;
      break;
    case Phase::Covered:
      // This frame built the scene; it shows only the cover, and the next starts to lift it.
      phase_ = loadPending ? Phase::Out : Phase::In;
      break;
  }
  show_ = true;
}

}  // namespace app
