/*
 * Finds the line point nearest a position by linear search, and keeps each World's current path,
 * set on Awake and cleared on destruction.
 */
#include "content/TrackPath.h"

#include <algorithm>
#include <cmath>

#include "platform/WorldOwned.h"

namespace content {
namespace {
// Each World's track in play.
WorldOwned<TrackPath*> current;
}  // namespace

TrackPath* TrackPath::Current() { return current; }

size_t TrackPath::Nearest(Vec3 at, size_t from, bool local) const {
  const size_t n = points.size();
  size_t begin = 0, end = n;
  if (local) {
    // From point 10 this searches 6 to 49, as far as the line goes.
    begin = from > 4 ? from - 4 : 0;
    end = std::min(n, from + 40);
  }
  size_t best = from < n ? from : 0;
  float bestDistance = INFINITY;
  for (size_t i = begin; i < end; ++i) {
    const float d = (points[i].position - at).SqrMagnitude();
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

void TrackPath::Awake() { current = this; }

void TrackPath::OnDestroy() {
  // A newer path that has already taken over stays current.
  if (current.Get() == this) current = nullptr;
}

}  // namespace content
