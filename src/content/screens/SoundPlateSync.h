#pragma once
// Keeps a sound block's controls showing the stored sound settings whenever the block is shown. The pause
// menu and the settings screen each carry a sound block; without this, a block shown after the other one
// changed the volume would push its stale slider value back into the settings.

#include "platform/Component.h"
#include "platform/Ref.h"

class Slider;
class Toggle;

class SoundPlateSync : public Component {
 public:
  Ref<Toggle> sound;
  Ref<Toggle> music;
  Ref<Slider> slider;
  Ref<Slider> effectsSlider;
  void OnEnable() override;
};
