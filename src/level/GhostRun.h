#pragma once
// The best run of the level being played, as its ghost ball follows it: the ball's path, one point a frame with
// the seconds since that run's scene was built. The run recorder sets it as each level's
// scene is built (empty when the level has no best run yet) and marks it when the run just won became the new
// best; the ghost ball, its split times and the win panel read it.

#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/WorldOwned.h"

struct GhostPoint {
  // Seconds since the run's scene was built (frame times added up).
  double time = 0;
  Vec3 position{};
};

class GhostRun {
 public:
  // How far (across the ground, so settling on the track does not count) a ball goes before it counts as
  // rolling: both runs are timed from there, so time spent in the menu or the camera's glide never counts.
  static constexpr float kRolling = 0.05f;

  static void Set(std::vector<GhostPoint> path);
  static const std::vector<GhostPoint>& Path();
  // When the best run's ball began to roll (its last point at rest); 0 for an empty path.
  static double StartTime() { return startTime_; }
  // `a` and `b` are far enough apart across the ground for a ball going from one to the other to be rolling.
  static bool Rolled(const Vec3& a, const Vec3& b);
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
  // The running World's: a new World has no best run until its recorder sets one.
  static inline WorldOwned<std::vector<GhostPoint>> path_;
  static inline WorldOwned<double> startTime_;
  static inline WorldOwned<bool> newBest_;
};
