#pragma once
// Ends a ball's life: a hazard calls Dead, or the ball falls to a height of -5. A life is taken unless the
// shield is on, a fresh ball is spawned at the current spawn point and this one is removed.

#include "platform/Component.h"
#include "platform/Ref.h"

class BallController;

class BallHealth : public Component {
 public:
  static constexpr float kFallHeight = -5.0f;

  // False while the shield is on: Dead is then ignored and a fall costs no life.
  bool canDead = true;
  Ref<BallController> control;

  // A hazard got the ball; nothing happens while it cannot die.
  void Dead();

  void Start() override;
  void Update() override;

 private:
  void Respawn();
};
