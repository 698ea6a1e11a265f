#pragma once
// The see-through ball that rolls the level's best run beside the player's, and the split at each checkpoint:
// the seconds this run is behind (+) or ahead (-) of the best run where the best run's ball came closest to
// where the player's ball takes the checkpoint. It keeps its own clock from the frame its scene is built, as
// the best run's path does, in game time, so it stands still while the game is paused. Nothing shows (and no
// splits come) when the level has no best run or the player turned the ghost off; it never touches play.

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class GhostBall : public Component {
 public:
  // A split, in seconds (negative: ahead of the best run).
  static inline Event<double> OnSplit;

  // The ghost's look, shown while it runs.
  Ref<GameObject> body;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  double elapsed() const { return elapsed_; }

 private:
  void CheckpointTaken(bool lifeGiven);

  double elapsed_ = 0;
  size_t matched_ = 0;
  bool shown_ = false;
};
