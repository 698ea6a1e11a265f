/*
 * Builds a track by passing each piece, in level order, to the lay function its kind selects, all
 * sharing one TrackLayer; hazards follow once every piece is laid.
 */
#include "content/LevelBuilder.h"

#include "content/Prefabs.h"
#include "content/TrackLayer.h"

namespace content {
namespace {

using LayPiece = void (*)(TrackLayer&, const Piece&);

// Each kind's lay function, in the order of PieceKind.
constexpr LayPiece kLay[] = {
#define ROLLWAY_LAY_ENTRY(name) &pieces::Lay##name,
    ROLLWAY_PIECE_KINDS(ROLLWAY_LAY_ENTRY)
#undef ROLLWAY_LAY_ENTRY
};

}  // namespace

void BuildTrack(const LevelDefinition& level, TrackBuild& build) {
  TrackLayer layer(level, build);
  for (const Piece& piece : level.pieces) kLay[static_cast<size_t>(piece.kind)](layer, piece);
  layer.PlaceHazards();
  build.ballStart = Vec3{0, prefabs::kBallRadius, kBallStartDistance};
  build.ballRotation = Quat::Identity();
  // Without a template no ball is made here, and the caller gets only the start position and
  // rotation.
  if (build.ballTemplate)
    build.ball = &GameObject::Instantiate(*build.ballTemplate, build.ballStart, build.ballRotation,
                                          build.balls ? &build.balls->transform() : nullptr);
}

}  // namespace content
