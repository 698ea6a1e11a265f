#pragma once
// A generic pick-up that reports one PickType when the ball touches it. The two virtual steps let a derived
// collectible replace the spin or the reaction.

#include "platform/Collider.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "profile/Resource.h"

class PickUpItem : public Component {
 public:
  // Kept for scenes that set it; the spin runs at a fixed rate.
  float rotateSpeed = 55;
  PickType type = PickType::Coin;
  // The part that spins and is hidden once taken.
  Ref<GameObject> visual;

  void FixedUpdate() override { UpdateLogic(); }
  void OnTriggerEnter(Collider& other) override { TriggerLogic(other); }

 protected:
  // Per physics step: spins `visual`.
  virtual void UpdateLogic();
  // A body entered the trigger: the ball reports `type` and hides `visual`. There is no guard against a second
  // entry, so a trigger that stays on reports again.
  virtual void TriggerLogic(Collider& other);
};
