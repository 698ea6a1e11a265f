// The gates across the track: checkpoints and the finish.

#include <string>

#include "content/Prefabs.h"
#include "content/TrackLayer.h"
#include "level/CheckPoint.h"
#include "platform/Log.h"

namespace content::pieces {
namespace {

// Where the finish gate stands on its piece.
constexpr float kFinishDistance = 2.0f;

}  // namespace

void LayCheckpoint(TrackLayer& layer, const Piece& piece) {
  const float w = layer.trackWidth();
  TrackBuild& build = layer.build();
  layer.Slab(piece.length, 0, w);
  Transform* parent = build.checkpointParent ? &build.checkpointParent->transform() : layer.root();
  GameObject& gate = layer.Place(prefabs::CheckPoint(w), piece.length / 2, 0, parent);
  gate.SetName("Checkpoint " + std::to_string(build.checkpoints.size() + 1));
  if (auto* point = gate.GetComponentInChildren<CheckPoint>(true)) {
    // A ball coming back here faces on along the track.
    point->spawnAngle = layer.heading();
    build.checkpoints.push_back(point);
  } else {
    Log::Warning("Level {0}: the checkpoint prefab holds no CheckPoint", layer.level().number);
  }
  layer.Walk(piece.length / 2, 0, TrackLayer::Half(w));
  layer.points().back().flags |= TrackPoint::Checkpoint;
  layer.Walk(piece.length / 2, 0, TrackLayer::Half(w));
}

// The gate stands near the start of its piece so a winning ball rolls out on solid ground.
void LayFinish(TrackLayer& layer, const Piece& piece) {
  const float w = layer.trackWidth();
  layer.Slab(piece.length, 0, w);
  layer.build().finish = &layer.Place(prefabs::Finish(w), kFinishDistance);
  layer.Place(prefabs::Backstop(w), piece.length);
  layer.Walk(kFinishDistance, 0, TrackLayer::Half(w));
  layer.points().back().flags |= TrackPoint::Finish;
  // The line stops short of the far edge: nothing following it should roll off the end.
  layer.Walk(piece.length - kFinishDistance - 1, 0, TrackLayer::Half(w));
}

}  // namespace content::pieces
