/*
 * Holds the best run's path and answers where its ball was at a given time and which point lies
 * nearest a place. Set also works out when the ball began to roll. Points must be in time order,
 * because PositionAt uses a binary search.
 */
#include "level/GhostRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

void GhostRun::Set(std::vector<GhostPoint> path) {
  path_ = std::move(path);
  newBest_ = false;
  const std::vector<GhostPoint>& stored = path_;
  startTime_ = stored.empty() ? 0 : stored.front().time;
  // With points at 0, 1 and 1.02 s and x at 0, 0 and 0.06, the third has rolled, so the start is
  // 1. A path that never rolls keeps its first time.
  for (size_t i = 1; i < stored.size(); ++i)
    if (Rolled(stored.front().position, stored[i].position)) {
      startTime_ = stored[i - 1].time;
      break;
    }
}

bool GhostRun::Rolled(const Vec3& a, const Vec3& b) {
  const float dx = b.x - a.x, dz = b.z - a.z;
  return dx * dx + dz * dz > kRolling * kRolling;
}

const std::vector<GhostPoint>& GhostRun::Path() { return path_; }

Vec3 GhostRun::PositionAt(double seconds) {
  const std::vector<GhostPoint>& path = path_;
  if (path.empty()) return {};
  // Finds the first point later than the time asked. For points at 1.0 and 1.5 s, asking for 1.2
  // gives k = 0.4 between them.
  auto after = std::upper_bound(path.begin(), path.end(), seconds,
                                [](double t, const GhostPoint& p) { return t < p.time; });
  if (after == path.begin()) return after->position;
  if (after == path.end()) return path.back().position;
  const GhostPoint& a = *(after - 1);
  const GhostPoint& b = *after;
  const double span = b.time - a.time;
  const float k = span > 0 ? static_cast<float>((seconds - a.time) / span) : 1.0f;
  return Vec3::Lerp(a.position, b.position, k);
}

size_t GhostRun::NearestFrom(const Vec3& where, size_t from) {
  const std::vector<GhostPoint>& path = path_;
  // The size stands for "none found", and is returned when `from` is past the end.
  size_t best = path.size();
  float bestDistance = 0;
  for (size_t i = from; i < path.size(); ++i) {
    const float d = (path[i].position - where).SqrMagnitude();
    if (best == path.size() || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

std::string GhostRun::FormatSplit(double seconds) {
  // Rounded first, so a split that shows as 0.0 never carries a minus sign.
  const double tenths = std::round(seconds * 10);
  char text[32];
  // The sign is written separately from the absolute value: -1.44 gives "-1.4 s" and -0.04 gives
  // "+0.0 s".
  std::snprintf(text, sizeof text, "%c%.1f s", tenths < 0 ? '-' : '+', std::fabs(tenths) / 10);
  return text;
}
