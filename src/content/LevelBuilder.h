#pragma once
// Lays a level's pieces end to end as scene objects under a "Track" root.

#include <vector>

#include "content/LevelDefinition.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

class CameraFollow;
class CheckPoint;

namespace content {

class TrackPath;

struct TrackBuild {
  // In: the CheckpointManager's object; checkpoints become its children in track order.
  GameObject* checkpointParent = nullptr;
  // In: when set, the ball is created from this template at the start, under `balls`.
  const Template* ballTemplate = nullptr;
  GameObject* balls = nullptr;

  // Out: the "Track" root (holds the TrackPath), what was made, and where the ball starts.
  GameObject* track = nullptr;
  TrackPath* path = nullptr;
  std::vector<CheckPoint*> checkpoints;
  // The corner of every turn, in track order; each holds the chevrons that announce it.
  std::vector<GameObject*> corners;
  GameObject* finish = nullptr;
  GameObject* ball = nullptr;
  Vec3 ballStart;
  Quat ballRotation = Quat::Identity();
  int viewTriggers = 0;
};

// Builds the track of `level` into the current scene.
void BuildTrack(const LevelDefinition& level, TrackBuild& build);

}  // namespace content
