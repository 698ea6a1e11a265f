#include "content/TrackPath.h"

namespace content {
namespace {
TrackPath* current = nullptr;
}

TrackPath* TrackPath::Current() { return current; }

void TrackPath::Awake() { current = this; }

void TrackPath::OnDestroy() {
  if (current == this) current = nullptr;
}

}  // namespace content
