#pragma once
// The centre line of the built track at ball height, in track order, so the autopilot can follow it.

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace content {

struct TrackPoint {
  enum Flags : uint8_t {
    None = 0,
    Hop = 1 << 0,         // a gap starts ahead: hop here
    Booster = 1 << 1,     // a booster is on the line here
    Checkpoint = 1 << 2,  // a checkpoint gate
    Finish = 1 << 3,      // the finish line
  };
  Vec3 position;
  // How far from the centre the ball is safe, either side.
  float width = 0;
  uint8_t flags = None;
};

class TrackPath : public Component {
 public:
  std::vector<TrackPoint> points;

  // The running level's path, or null outside a level.
  static TrackPath* Current();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace content
