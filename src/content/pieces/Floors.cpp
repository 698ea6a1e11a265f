// The plain floors: flat and narrow slabs, ramps, and the gap the ball hops over.

#include "content/Prefabs.h"
#include "content/PrefabParts.h"
#include "content/TrackLayer.h"

namespace content {
namespace prefabs {
namespace {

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
  GameObject& lip = Part(root, "FarLip", MeshKind::Box, "gap/lip", {0, -kLipDepth / 2 + 0.01f, length - 0.02f},
                         {width, kLipDepth, 0.06f});
  lip.GetComponent<MeshRenderer>()->castShadows = false;
}

const Template& Gap(float width, float length) {
  return Cached(Key("Gap", {width, length}), [=](GameObject& root) { BuildGap(root, width, length); });
}

}  // namespace
}  // namespace prefabs

namespace pieces {
namespace {

void Floor(TrackLayer& layer, const Piece& piece, float rise) {
  layer.Slab(piece.length, rise, piece.width);
  layer.Walk(piece.length, rise, TrackLayer::Half(piece.width));
}

}  // namespace

void LayStraight(TrackLayer& layer, const Piece& piece) { Floor(layer, piece, 0); }
void LayNarrow(TrackLayer& layer, const Piece& piece) {
  const size_t from = layer.points().size();
  Floor(layer, piece, 0);
  for (size_t i = from; i < layer.points().size(); ++i) layer.points()[i].flags |= TrackPoint::Narrow;
}
void LayRampUp(TrackLayer& layer, const Piece& piece) { Floor(layer, piece, piece.height); }
void LayRampDown(TrackLayer& layer, const Piece& piece) { Floor(layer, piece, -piece.height); }

void LayGap(TrackLayer& layer, const Piece& piece) {
  layer.WarnOfEdge();
  layer.Place(prefabs::Gap(layer.trackWidth(), piece.length), 0);
  layer.points().back().flags |= TrackPoint::Hop;
  layer.Walk(piece.length, 0, TrackLayer::Half(layer.trackWidth()), 0, 0, piece.length);
  layer.EndSurface();
}

}  // namespace pieces
}  // namespace content
