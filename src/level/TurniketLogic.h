#pragma once
// A turnstile: a grown or shielded ball swings its bars open, any other ball dies at it.

#include "platform/Animation.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class TurniketLogic : public Component {
 public:
  static constexpr const char* kOpenState = "Turniket_open";

  Ref<Animation> anim;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
};
