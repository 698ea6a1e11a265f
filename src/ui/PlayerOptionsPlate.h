#pragma once
// A block of the player's own options on the settings screen: the steering sensitivity slider (a percentage,
// 50 to 200), the joystick size slider (60 to 160) and the toggles (reduced motion, the ghost, vibration, the
// colour-blind-safe palette, larger text, a fixed joystick, left-handed); a block holds whichever of them its
// page shows. Each shows the stored choice whenever the block is shown and stores every change; the ball takes
// the sensitivity when it starts, the effects read reduced motion when they start, the ghost shows from the
// next run, the joystick and the hand take effect when the next level starts, and the palette and the text
// size change at once.

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"

class PlayerOptionsPlate : public Component {
 public:
  Ref<Slider> sensitivity;
  Ref<Toggle> reducedMotion;
  Ref<Toggle> ghost;
  Ref<Toggle> safePalette;
  Ref<Toggle> largeText;
  Ref<Toggle> vibration;
  Ref<Toggle> joystickFixed;
  Ref<Slider> joystickSize;
  Ref<Toggle> leftHanded;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  void ChangeSensitivity(float percent);
  void ChangeJoystickSize(float percent);
};
