#pragma once
// The best run of the level being played, as its ghost ball follows it: the ball's path, one point a frame with
// the seconds since that run's scene was built, and that run's time. The run recorder sets it as each level's
// scene is built (empty when the level has no best run yet) and marks it when the run just won became the new
// best; the ghost ball, its split times and the win panel read it.

#include <string>
#include <vector>

#include "platform/Math.h"

struct GhostPoint {
  // Seconds since the run's scene was built (frame times added up).
  double time = 0;
  Vec3 position{};
};

class GhostRun {
 public:
  static void Set(std::vector<GhostPoint> path);
  static const std::vector<GhostPoint>& Path();
  // Where the best run's ball was `seconds` after its scene was built, between the two points around that
  // time; the first point before it began and the last after it ended. Allocates nothing.
  static Vec3 PositionAt(double seconds);
  // The point of the path from `from` on that comes closest to `where`: checkpoints are taken in order, so
  // the search starts from the last one matched and a track that doubles back never matches an earlier pass.
  // Path().size() for an empty path.
  static size_t NearestFrom(const Vec3& where, size_t from);
  // A split as the HUD shows it: "-1.4 s" (ahead of the best), "+0.8 s" (behind), to a tenth.
  static std::string FormatSplit(double seconds);

  // The recorder calls this when the run just won was kept as the level's new best.
  static void MarkNewBest() { newBest_ = true; }
  // True from that moment until the next level's scene is built.
  static bool NewBest() { return newBest_; }

 private:
  static inline std::vector<GhostPoint> path_;
  static inline bool newBest_ = false;
};
