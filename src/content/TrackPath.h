#pragma once
// The centre line of the built track at ball height, in track order, and the pieces along it that ask more of a
// ball than following the line. The level builder writes both as it lays the track, so whoever drives a ball
// along it (the autopilot) reads them here instead of working the track out again from the scene.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace content {

struct TrackPoint {
  enum Flags : uint8_t {
    None = 0,
    Hop = 1 << 0,         // a gap starts ahead: hop here
    Booster = 1 << 1,     // a booster is on the line here
    Checkpoint = 1 << 2,  // a checkpoint gate
    Finish = 1 << 3,      // the finish line
    Narrow = 1 << 4,      // the line got here over a narrow strip
  };
  Vec3 position;
  // How far from the centre the ball is safe, either side.
  float width = 0;
  uint8_t flags = None;
};

// A piece of track that asks for more than following the line, in the order laid.
struct TrackHazard {
  enum class Kind : uint8_t {
    Wall,           // a spiked wall: passed in a lane beside it, timed when it slides
    Plank,          // boards across the track: only a shielded ball gets through
    Turnstile,      // doors that open for a grown or shielded ball
    Jumper,         // a pad that multiplies every push
    Rails,          // two rails: slow and central
    ShieldBooster,  // a shield pick-up on the line
  };
  Kind kind = Kind::Rails;
  // The piece's root; a wall and a pick-up are read live (where the wall is, whether the pick-up was taken).
  Ref<GameObject> object;
  // The centre-line point nearest the piece, to tell which stretch of track it belongs to.
  size_t pathIndex = 0;
  // Half its extent along the track, and the way the track runs there (on the ground plane).
  float reach = 0;
  // The length of its piece along the track and the piece's width in the level file (a wall's own width).
  float length = 0;
  float width = 0;
  Vec3 forward{};
  // Walls only: the track's centre under the wall, the track's half-width there and the wall's own half-width.
  Vec3 centre{};
  float trackHalfWidth = 0;
  float wallHalfWidth = 0;
};

class TrackPath : public Component {
 public:
  std::vector<TrackPoint> points;
  std::vector<TrackHazard> hazards;

  // The running level's path, or null outside a level.
  static TrackPath* Current();

  // The point nearest `at`; with `local`, only points shortly before and after `from` are searched (a ball
  // known to be there cannot have jumped to another leg of the track).
  size_t Nearest(Vec3 at, size_t from = 0, bool local = false) const;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace content
