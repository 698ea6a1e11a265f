#pragma once
// The tuning page for the ball's physics: sliders and drop-downs write straight into the scene's ball
// settings, which the ball reads live. Nothing is saved.

#include "core/BallSettings.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"

class BallPageSettings : public Component {
 public:
  Ref<Slider> speedSlider;
  Ref<Label> speedText;
  Ref<Slider> massSlider;
  Ref<Label> massText;
  // Dynamic friction of the ball's surface material.
  Ref<Slider> fricSlider;
  Ref<Label> fricText;
  // Friction saved when Forward was chosen (Forward rolls without friction); 0 = none saved.
  float oldFriction = 0.0f;
  Ref<Slider> maxAVSlider;
  Ref<Label> maxAVText;
  // Options in AddType order: Force, Torque, Forward.
  Ref<Dropdown> moveMode;
  // Options: Force, Acceleration, Impulse, VelocityChange.
  Ref<Dropdown> forceMode;
  BallSettings* settings = nullptr;

  void Start() override;
  void OnDestroy() override;

 private:
  void SpeedChange(float value);
  void MassChange(float value);
  void FricChange(float value);
  void MaxAVChange(float value);
  void MoveModeChange(int option);
  void ForceModeChange(int option);
  // The slider's value, also written into its label.
  static float SliderNewValue(const Ref<Slider>& slider, const Ref<Label>& text);
  static void SetUpSlider(const Ref<Slider>& slider, const Ref<Label>& text, float value);
  PhysicMaterial* Material() const;
};
