#pragma once
// The settings screen's play block: the steering sensitivity slider (a percentage, 50 to 200) and the
// reduced-motion toggle. Both show the stored choice whenever the block is shown and store every change;
// the ball takes the sensitivity when it starts, the effects read reduced motion when they start.

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

class PlayerOptionsPlate : public Component {
 public:
  Ref<Slider> sensitivity;
  Ref<Toggle> reducedMotion;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  void ChangeSensitivity(float percent);
  void ToggleReducedMotion(bool isOn);
};
