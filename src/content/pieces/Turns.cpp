// The square corners, with the chevrons that announce them and the volume that turns the chase camera.

#include <algorithm>

#include "content/Prefabs.h"
#include "content/TrackLayer.h"

namespace content::pieces {
namespace {

// The rows of chevrons before a turn: how many, where the first is centred before the corner and how far
// apart they are, so the last eight units of the way in are marked. Each is this share of the surface
// wide, up to a widest size that keeps them readable on broad tracks.
constexpr int kChevronRows = 4;
constexpr float kFirstChevrons = 1.0f, kChevronSpacing = 2.1f;
constexpr float kChevronsShare = 0.7f, kWidestChevrons = 4.5f;

// Rows of chevrons pointing the way the track turns, over the last stretch of plain surface before the corner
// (as much of it as there is), each row lying flat on one straight run of it. They belong to the corner.
void AnnounceTurn(TrackLayer& layer, bool right, Transform& corner) {
  const auto& approach = layer.approach();
  for (int row = 0; row < kChevronRows; ++row) {
    const float before = kFirstChevrons + kChevronSpacing * static_cast<float>(row);
    // The runs from the corner backwards; `end` is how far before the corner the run ends.
    float end = 0;
    for (auto run = approach.rbegin(); run != approach.rend(); end += run->length, ++run) {
      const float width = std::min(run->width * kChevronsShare, kWidestChevrons);
      const float halfLength = width / prefabs::kChevronsAspect / 2;
      if (before + halfLength > end + run->length) continue;
      if (before - halfLength < end) break;
      // The panel's chevrons point to its right: turned round for a left turn.
      Quat rotation = Quat::LookRotation(run->along);
      if (!right) rotation = rotation * Quat::AngleAxis(180, Vec3::Up());
      GameObject::Instantiate(prefabs::Chevrons(width), run->start + run->along * (end + run->length - before),
                              rotation, &corner);
      break;
    }
  }
  layer.EndSurface();
}

void Turn(TrackLayer& layer, const Piece& piece, bool right) {
  const float w = piece.width;
  TrackBuild& build = layer.build();
  GameObject& corner = layer.Place(prefabs::Corner(w, right, layer.level().options.kerbs), w / 2);
  build.corners.push_back(&corner);
  AnnounceTurn(layer, right, corner.transform());
  // The volume is the corner square itself: every way through the corner crosses it, and the view starts to
  // turn as the ball reaches the corner, not before it. With the camera's easing and the ball's grip across
  // the view, a ball held straight on then swings round on the centre line at any speed up to its top one;
  // turning earlier made it cut the inside edge.
  layer.Place(prefabs::ViewTrigger(right ? ViewType::Right : ViewType::Left, w), w / 2);
  ++build.viewTriggers;
  layer.Walk(w / 2, 0, TrackLayer::Half(w));
  layer.TurnBy(right ? 90.0f : -90.0f);
  layer.Walk(w / 2, 0, TrackLayer::Half(w));
}

}  // namespace

void LayTurnLeft(TrackLayer& layer, const Piece& piece) { Turn(layer, piece, false); }
void LayTurnRight(TrackLayer& layer, const Piece& piece) { Turn(layer, piece, true); }

}  // namespace content::pieces
