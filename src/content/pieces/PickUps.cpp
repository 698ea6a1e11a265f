// What the ball collects on the way: rows of coins, booster and life pick-ups.

#include <algorithm>
#include <cmath>

#include "content/Prefabs.h"
#include "content/TrackLayer.h"

namespace content::pieces {
namespace {

void PickUp(TrackLayer& layer, const Piece& piece, const Template& item) {
  const float w = layer.trackWidth();
  layer.Slab(piece.length, 0, w);
  GameObject& placed = layer.Place(item, piece.length / 2, piece.offset, nullptr, prefabs::kBallRadius);
  if (piece.kind == PieceKind::Booster && piece.booster == PickType::Shield)
    layer.Note(TrackHazard::Kind::ShieldBooster, placed);
  // Ends exactly beside the pick-up, so the last point is the one to flag before the second walk
  // returns the line to the centre.
  layer.Walk(piece.length / 2, 0, TrackLayer::OffCentre(w, piece.offset), piece.offset, piece.offset);
  if (piece.kind == PieceKind::Booster) layer.points().back().flags |= TrackPoint::Booster;
  layer.Walk(piece.length / 2, 0, TrackLayer::Half(w));
}

}  // namespace

// The line runs through every coin, so following it collects them.
void LayCoins(TrackLayer& layer, const Piece& piece) {
  const float w = layer.trackWidth();
  layer.Slab(piece.length, 0, w);
  // The coins add their points directly instead of through Walk, so the junction with the previous
  // piece is narrowed here.
  layer.points().back().width = std::min(layer.points().back().width, TrackLayer::Half(w));
  const float swing = CoinSwing(w);
  for (int i = 0; i < piece.count; ++i) {
    // Coins sit mid-way in equal shares of the length: 4 coins on a piece 8 long lie at 1, 3, 5
    // and 7.
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(piece.count);
    float lateral = piece.offset;
    // Even coins swing left and odd ones right, about the piece's offset.
    if (piece.pattern == CoinPattern::Zigzag) lateral += i % 2 ? swing : -swing;
    // The bulge is greatest at mid-piece and fades towards both ends.
    if (piece.pattern == CoinPattern::Arc) lateral += swing * std::sin(Mathf::PI * t);
    const float s = piece.length * t;
    layer.Place(prefabs::Coin(), s, lateral, nullptr, prefabs::kBallRadius);
    layer.AddPoint(layer.Along(s, lateral), TrackLayer::OffCentre(w, lateral));
  }
  // Brings the line back to the centre; with no coins this is the only point added. Along measures
  // from the piece's start, so the cursor moves last.
  layer.AddPoint(layer.Along(piece.length), TrackLayer::Half(w));
  layer.Advance(piece.length);
}

void LayBooster(TrackLayer& layer, const Piece& piece) { PickUp(layer, piece, prefabs::Booster(piece.booster)); }
void LayLife(TrackLayer& layer, const Piece& piece) { PickUp(layer, piece, prefabs::LifePickUp()); }

}  // namespace content::pieces
