// The plain floors: flat and narrow slabs, ramps, and the gap the ball hops over.

#include "content/Prefabs.h"
#include "content/PrefabParts.h"
#include "content/TrackLayer.h"

namespace content {
namespace prefabs {
namespace {

// Width over length of the warning stripes' panel, as their texture is painted.
constexpr float kWarningAspect = 4.0f;
// How far below the surface the void's top lies: the far lip shows above it as a bright step.
constexpr float kVoidDrop = 0.2f;
// Depth of the lip's band down the far edge's face.
constexpr float kLipDepth = 0.18f;

// The gap seen from afar: a dark void filling it, its top a little below the surface, and a bright band along
// the far edge's face, so the far side reads as a step up out of the dark. Nothing here collides; a ball that
// drops in sinks out of sight into the void.
void BuildGap(GameObject& root, float width, float length) {
  const float depth = kSlabThickness - kVoidDrop;
  GameObject& void_ = Part(root, "Void", MeshKind::Box, "gap/void", {0, -kVoidDrop - depth / 2, length / 2},
                           {width, depth, length});
  void_.GetComponent<MeshRenderer>()->castShadows = false;
  GameObject& lip =
      Part(root, "FarLip", MeshKind::Box, "gap/lip", {0, -kLipDepth / 2 + 0.01f, length - 0.02f}, {width, kLipDepth, 0.06f});
  lip.GetComponent<MeshRenderer>()->castShadows = false;
}

// The stripes across the track before a gap: a panel `width` across and width / kWarningAspect long.
const Template& GapWarning(float width) {
  return Cached(Key("GapWarning", {width}), [=](GameObject& root) {
    Part(root, "Panel", MeshKind::Plane, "gap/warning", {0, kDecalLift, 0}, {width, 1, width / kWarningAspect})
        .GetComponent<MeshRenderer>()
        ->castShadows = false;
  });
}

const Template& Gap(float width, float length) {
  return Cached(Key("Gap", {width, length}), [=](GameObject& root) { BuildGap(root, width, length); });
}

}  // namespace
}  // namespace prefabs

namespace pieces {
namespace {

// The warning ends this far short of the edge, so the edge itself stays a clean line.
constexpr float kWarningMargin = 0.15f;

void Floor(TrackLayer& layer, const Piece& piece, float rise) {
  layer.Slab(piece.length, rise, piece.width);
  layer.Walk(piece.length, rise, TrackLayer::Half(piece.width));
}

// Warning stripes across the end of the surface leading to the gap, when there is room for them on its last
// straight run (a gap straight after a corner has none: the corner's chevrons already hold the eye there).
void WarnBefore(TrackLayer& layer) {
  if (layer.approach().empty()) return;
  const TrackLayer::Run& run = layer.approach().back();
  const float length = run.width / prefabs::kWarningAspect;
  if (run.length < length + kWarningMargin) return;
  const Vec3 at = run.start + run.along * (run.length - kWarningMargin - length / 2);
  GameObject::Instantiate(prefabs::GapWarning(run.width), at, Quat::LookRotation(run.along), layer.root());
}

}  // namespace

void LayStraight(TrackLayer& layer, const Piece& piece) { Floor(layer, piece, 0); }
void LayNarrow(TrackLayer& layer, const Piece& piece) { Floor(layer, piece, 0); }
void LayRampUp(TrackLayer& layer, const Piece& piece) { Floor(layer, piece, piece.height); }
void LayRampDown(TrackLayer& layer, const Piece& piece) { Floor(layer, piece, -piece.height); }

void LayGap(TrackLayer& layer, const Piece& piece) {
  WarnBefore(layer);
  layer.Place(prefabs::Gap(layer.trackWidth(), piece.length), 0);
  layer.points().back().flags |= TrackPoint::Hop;
  layer.Walk(piece.length, 0, TrackLayer::Half(layer.trackWidth()), 0, 0, piece.length);
  layer.EndSurface();
}

}  // namespace pieces
}  // namespace content
