#pragma once
// A booster pick-up on the track (grow, shrink, magnet or shield). The ball's BoosterEffects reads `type` and
// `duration` on the same contact that hides the pick-up here.

#include <vector>

#include "platform/Collider.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/Ref.h"
#include "profile/Resource.h"

class Booster : public Component {
 public:
  PickType type = PickType::Increase;
  // Seconds the effect lasts.
  float duration = 15;
  // Extra objects shown only while the pick-up can be taken.
  std::vector<Ref<GameObject>> visuals;
  Ref<MeshRenderer> visual;
  Ref<SphereCollider> sphere;
  // True while taken and hidden.
  bool pickUp = false;
  // The ball that took it: grow and shrink come back once that ball is gone.
  Ref<GameObject> player;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  // Shows or hides the pick-up; hidden, its trigger is off so it cannot be taken twice.
  void SetBooster(bool show);
};
