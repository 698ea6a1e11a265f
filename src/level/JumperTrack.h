#pragma once
// A jumper track: while the ball touches it, every input push is speedMultipier times stronger.

#include "platform/Component.h"
#include "platform/Ref.h"

class BallController;

class JumperTrack : public Component {
 public:
  float speedMultipier = 5;
  // The ball that touched it last.
  Ref<BallController> ball;

  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
};
