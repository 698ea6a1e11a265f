#pragma once
// A coin: spins, may be pulled in by the ball's magnet sphere, and is counted once when the ball reaches it.

#include "platform/Animation.h"
#include "platform/Collider.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class CoinLogic : public Component {
 public:
  // Shown from the moment the coin is taken.
  Ref<GameObject> pickUpEffect;
  // Kept switched off until the coin is taken; switching it on plays the pick animation.
  Ref<Animation> animator;
  // The object whose position the coin flies to (the ball or its magnet sphere); none while idle.
  Ref<GameObject> target;
  bool isPick = false;

  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  // Plays the pick and removes the coin after a short flight into the ball.
  Routine PickWaiter();

  // The turn one fixed step makes, worked out again only when the step changes.
  float spinStep = 0;
  Quat spinPerStep = Quat::Identity();
};
