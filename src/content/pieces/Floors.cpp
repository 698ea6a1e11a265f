// The plain floors: flat and narrow slabs, ramps, and the gap the ball hops over.

#include "content/TrackLayer.h"

namespace content::pieces {
namespace {

void Floor(TrackLayer& layer, const Piece& piece, float rise) {
  layer.Slab(piece.length, rise, piece.width);
  layer.Walk(piece.length, rise, TrackLayer::Half(piece.width));
}

}  // namespace

void LayStraight(TrackLayer& layer, const Piece& piece) { Floor(layer, piece, 0); }
void LayNarrow(TrackLayer& layer, const Piece& piece) { Floor(layer, piece, 0); }
void LayRampUp(TrackLayer& layer, const Piece& piece) { Floor(layer, piece, piece.height); }
void LayRampDown(TrackLayer& layer, const Piece& piece) { Floor(layer, piece, -piece.height); }

void LayGap(TrackLayer& layer, const Piece& piece) {
  layer.points().back().flags |= TrackPoint::Hop;
  layer.Walk(piece.length, 0, TrackLayer::Half(layer.trackWidth()), 0, 0, piece.length);
  layer.EndSurface();
}

}  // namespace content::pieces
