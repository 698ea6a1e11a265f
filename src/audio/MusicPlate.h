#pragma once
// The settings screen's sound block: a sound toggle, a music toggle, a music and an effects volume slider, working
// through the scene's music settings (which pass each change on to the AudioSystem and the store).

#include "core/MusicSettings.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"

class MusicPlate : public Component {
 public:
  Ref<Toggle> sound;
  Ref<Toggle> music;
  Ref<Slider> slider;
  // The effects volume, polled like the music's.
  Ref<Slider> effectsSlider;
  MusicSettings* settings = nullptr;

  void ToggleSound(bool isOn);
  void ToggleMusic(bool isOn);

  void Start() override;
  // The slider is polled here rather than subscribed to.
  void FixedUpdate() override;
  void OnDestroy() override;
};
