#pragma once
// The boosters acting on the ball it sits on: grow and shrink run their own timed routine here; magnet and
// shield are only switched, and the booster HUD's countdown switches them off. Every new ball brings its own
// instance, which becomes Instance. Which effects run (effectsStatus) sits in its base, where hazards read it.
//
// The ball's magnet sphere carries its own kinematic body in the ball template: its overlaps then reach the
// sphere's object only, so sweeping it over a booster pick-up does not use that booster from afar.

#include "core/StaticInstance.h"
#include "level/BoosterStatus.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/WorldEvent.h"
#include "profile/Resource.h"

class BallHealth;

class BoosterEffects : public StaticInstance<BoosterEffects, BoosterStatus> {
 public:
  // Size factors of the grow and the shrink effect.
  float scaleUp = 2;
  float scaleDown = 0.5f;
  // Trigger tagged "Magnet" that pulls coins; inactive while no magnet runs.
  Ref<GameObject> magnetSphere;
  Ref<BallHealth> health;

  // A booster is used, with its duration in seconds.
  static inline WorldEvent<PickType, float> OnBoosterUse;
  static inline WorldEvent<PickType> OnBoosterStart;
  static inline WorldEvent<PickType> OnBoosterEnd;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;

  // Applies a booster for `time` seconds; nothing checks whether the same effect already runs.
  void UseBooster(PickType type, float time);
  // Switches an effect that runs until switched off (the HUD's countdown ends it): an owned booster's.
  void Switch(PickType type, bool active);
  void SetMagnet(bool active);
  // A shielded ball ignores hazards; a fall still respawns it, without a life lost.
  void SetShield(bool active);

 private:
  void BoosterIncrease(float sec);
  void BoosterDecrease(float sec);
  // Steps the ball's scale towards the effect's size one step per frame, holds, then steps it back.
  Routine SizeEffect(PickType type, float time);
};
