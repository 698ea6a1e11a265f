#pragma once
// Sparks about the ball in the colour of each booster effect it runs, and a fading puff with its sound when one
// ends. Sits on the ball beside BoosterEffects, so a respawned ball starts without an aura until its effects
// are carried over.

#include "platform/Component.h"
#include "platform/Ref.h"
#include "profile/Resource.h"

class BoosterEffects;

class BoosterAura : public Component {
 public:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Ended(PickType type);
  float Radius() const;

  Ref<BoosterEffects> effects_;
};
