#pragma once
// One row per kind of track piece: its name in level files, its length limits, what the level check needs to
// know about it and what the level builder notes on the track path for whoever drives a ball along it. How a
// kind is laid is its lay function in content/pieces/ (bound to it by name through ROLLWAY_PIECE_KINDS, so the
// level reader and its fuzz targets read the rows without the builder); everything else is read from its row.

#include <optional>
#include <span>

#include "content/LevelDefinition.h"
#include "content/TrackPath.h"
#include "profile/Resource.h"

namespace content {

struct PieceKindInfo {
  PieceKind kind;
  // The name in level files ("straight", "ramp_up"...).
  const char* name;
  // Length limits: long enough to be a piece, short enough that a hop or a turn still reads; no maximum for a
  // kind whose files give no length (a corner is as long as the track is wide).
  float defaultLength, minLength, maxLength;
  // Whether a ball can be lost on it even where it is as wide as the track.
  bool canLoseBall;
  // The boosters whose running effect carries a ball through it, in the order the level check names them;
  // a piece with any needs one of them laid on its stretch of track.
  std::span<const PickType> passedWith;
  // What the builder notes on the track path about it, when it asks for more than following the line.
  std::optional<TrackHazard::Kind> hazard;
};

// Every piece kind, in the order of PieceKind.
std::span<const PieceKindInfo> PieceKinds();
const PieceKindInfo& PieceInfo(PieceKind kind);

}  // namespace content
