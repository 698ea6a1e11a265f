// The rails: two of them in place of a floor, which the ball rides slowly and centrally.

#include <algorithm>
#include <cmath>
#include <string>

#include "content/Prefabs.h"
#include "content/PrefabParts.h"
#include "content/TrackLayer.h"

namespace content {
namespace prefabs {
namespace {

constexpr float kRailRadius = 0.08f;

void BuildRails(GameObject& root, float length, float gauge) {
  root.SetTag("Rails");
  // Rails low enough that a ball of normal size rolls at the same height as on a platform.
  const float reach = kBallRadius + kRailRadius;
  const float halfGauge = gauge * 0.5f;
  const float y = kBallRadius - std::sqrt(std::max(0.0f, reach * reach - halfGauge * halfGauge));
  const int n = Segments(length);
  for (float side : {-1.0f, 1.0f}) {
    GameObject& rail = Part(root, side < 0 ? "RailL" : "RailR", MeshKind::Cylinder, "trim", {side * halfGauge, y, 0},
                            {2 * kRailRadius, length, 2 * kRailRadius}, Quat::Euler(90, 0, 0));
    rail.SetTag("Rails");
    for (int i = 0; i < n; ++i) {
      GameObject& segment = Child(rail, "Segment" + std::to_string(i), {0, SegmentCentre(length, i, n), 0});
      segment.SetTag("Rails");
      auto& capsule = segment.AddComponent<CapsuleCollider>();
      capsule.SetRadius(kRailRadius);
      capsule.SetHeight(std::max(length / n, 2 * kRailRadius));
      capsule.SetAxis(CapsuleCollider::Axis::Y);
    }
  }
  // A bed under the rails: the ball's ground test looks straight down between them and must find something,
  // and a shrunk ball sits on it rather than slipping through. A ball of normal size clears it.
  const float bedTop = -0.06f;
  for (int i = 0; i < n; ++i) {
    GameObject& bed = Part(root, "Bed" + std::to_string(i), MeshKind::Box, "rails/bed",
                           {0, bedTop - 0.05f, SegmentCentre(length, i, n)}, {gauge + 0.3f, 0.1f, length / n});
    bed.SetTag("Rails");
    Box(bed, {gauge + 0.3f, 0.1f, length / n}, Vec3::Zero());
  }
  const int ties = std::max(2, static_cast<int>(length / 1.5f));
  for (int i = 0; i < ties; ++i)
    Part(root, "Tie" + std::to_string(i), MeshKind::Box, "trim", {0, bedTop - 0.02f, SegmentCentre(length, i, ties)},
         {gauge + 0.6f, 0.08f, 0.25f});
}

}  // namespace

const Template& Rails(float length, float gauge) {
  return Cached(Key("Rails", {length, gauge}), [=](GameObject& root) { BuildRails(root, length, gauge); });
}

}  // namespace prefabs

namespace pieces {
namespace {

// How far from the edge of a rail the ball still rides safely.
constexpr float kRideHalfWidth = 0.3f;

}  // namespace

void LayRails(TrackLayer& layer, const Piece& piece) {
  // The floor ends where the rails begin: the same warning as before a gap.
  layer.WarnOfEdge();
  layer.Note(piece, layer.Place(prefabs::Rails(piece.length), piece.length / 2));
  layer.Walk(piece.length, 0, kRideHalfWidth);
  layer.EndSurface();
}

}  // namespace pieces
}  // namespace content
