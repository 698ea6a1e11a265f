#pragma once
// Writes a slider's value into a label beside it, so the player sees what a drag set. It follows the slider
// however the value changes (a drag, a page setting it up, a stored setting shown again); the text is made
// anew only when the value moved, so a still slider costs nothing per frame.

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"

class SliderValue : public Component {
 public:
  Ref<Slider> slider;
  Ref<Label> label;
  // Shown value = slider value x scale, rounded to `decimals` places, then `suffix`: a 0..1 volume reads "80%".
  float scale = 1;
  int decimals = 0;
  std::string suffix;

  void OnEnable() override;
  void Update() override;

 private:
  void Show();
  float shown = 0;
  bool hasShown = false;
};
