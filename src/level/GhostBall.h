#pragma once
// The see-through ball that rolls the level's best run beside the player's, and the split at each checkpoint:
// the seconds this run is behind (+) or ahead (-) of the best run where the best run's ball came closest to
// where the player's ball takes the checkpoint. It waits where the best run's ball rested until the player's
// ball begins to roll, then keeps the best run's clock from the moment that ball began to roll, in game time,
// so it stands still while the game is paused. Nothing shows (and no splits come) when the level has no best
// run or the player turned the ghost off; it never touches play.

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/WorldEvent.h"

class GhostBall : public Component {
 public:
  // A split, in seconds (negative: ahead of the best run).
  static inline WorldEvent<double> OnSplit;

  // The ghost's look, shown while it runs.
  Ref<GameObject> body;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  // Where the ghost is on the best run's clock (seconds since that run's scene was built).
  double clock() const { return clock_; }
  bool rolling() const { return rolling_; }

 private:
  void CheckpointTaken(bool lifeGiven);
  // True once the player's ball has rolled from where it was first seen.
  bool BallRolls();

  double clock_ = 0;
  bool rolling_ = false;
  bool restSeen_ = false;
  Vec3 rest_{};
  size_t matched_ = 0;
  bool shown_ = false;
};
