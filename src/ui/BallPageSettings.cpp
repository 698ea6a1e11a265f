/*
 * Binds the page's widgets to the scene's ball settings. Start copies the current values into the
 * sliders and labels and only then listens for changes; from there each handler writes its own
 * setting. Friction is the exception: it lives on the ball's material, which may be absent, and
 * the move mode changes it as well as the friction slider.
 */
#include "ui/BallPageSettings.h"

#include "core/GameSettings.h"
#include "platform/Log.h"
#include "platform/Text.h"

void BallPageSettings::Start() {
  GameSettings* game = GameSettings::Instance.Get();
  if (!game) {
    Log::Warning("Ball page found no GameSettings in this scene");
    // Leaving before anything is subscribed means no handler can run with a null settings pointer.
    return;
  }
  settings = &game->ballSettings;
  // Values go in before the listeners are added, and without notifying, so opening the page writes
  // nothing back to the settings.
  SetUpSlider(speedSlider, speedText, settings->ballMoveSpeed);
  SetUpSlider(massSlider, massText, settings->ballMass);
  if (PhysicMaterial* mat = Material()) SetUpSlider(fricSlider, fricText, mat->dynamicFriction);
  SetUpSlider(maxAVSlider, maxAVText, settings->maxAngularVelocity);
  if (speedSlider) speedSlider->onValueChanged.Add(this, &BallPageSettings::SpeedChange);
  if (massSlider) massSlider->onValueChanged.Add(this, &BallPageSettings::MassChange);
  if (fricSlider) fricSlider->onValueChanged.Add(this, &BallPageSettings::FricChange);
  if (maxAVSlider) maxAVSlider->onValueChanged.Add(this, &BallPageSettings::MaxAVChange);
  if (moveMode) moveMode->onValueChanged.Add(this, &BallPageSettings::MoveModeChange);
  if (forceMode) forceMode->onValueChanged.Add(this, &BallPageSettings::ForceModeChange);
}

void BallPageSettings::OnDestroy() {
  if (speedSlider) speedSlider->onValueChanged.Remove(this, &BallPageSettings::SpeedChange);
  if (massSlider) massSlider->onValueChanged.Remove(this, &BallPageSettings::MassChange);
  if (fricSlider) fricSlider->onValueChanged.Remove(this, &BallPageSettings::FricChange);
  if (maxAVSlider) maxAVSlider->onValueChanged.Remove(this, &BallPageSettings::MaxAVChange);
  if (moveMode) moveMode->onValueChanged.Remove(this, &BallPageSettings::MoveModeChange);
  if (forceMode) forceMode->onValueChanged.Remove(this, &BallPageSettings::ForceModeChange);
}

void BallPageSettings::SetUpSlider(const Ref<Slider>& slider, const Ref<Label>& text, float value) {
  if (slider) slider->SetValueWithoutNotify(value);
  if (text) text->text = Text::Decimal(value, 2);
}

// Reads the slider itself, not the value carried by the event. The slider is not checked for null:
// each caller is subscribed only to a slider that exists.
float BallPageSettings::SliderNewValue(const Ref<Slider>& slider, const Ref<Label>& text) {
  const float value = slider->value();
  if (text) text->text = Text::Decimal(value, 2);
  return value;
}

// Null when there are no settings or they hold no material; callers must check. Each failed call
// logs the warning again.
PhysicMaterial* BallPageSettings::Material() const {
  PhysicMaterial* mat = settings ? settings->ballMat.get() : nullptr;
  if (!mat) Log::Warning("Ball settings hold no ball material: friction is not tuned");
  return mat;
}

void BallPageSettings::SpeedChange(float) { settings->ballMoveSpeed = SliderNewValue(speedSlider, speedText); }
void BallPageSettings::MassChange(float) { settings->ballMass = SliderNewValue(massSlider, massText); }

void BallPageSettings::FricChange(float) {
  const float value = SliderNewValue(fricSlider, fricText);
  if (PhysicMaterial* mat = Material()) mat->dynamicFriction = value;
}

void BallPageSettings::MaxAVChange(float) {
  settings->maxAngularVelocity = SliderNewValue(maxAVSlider, maxAVText);
}

// Leaving Forward gives the material its friction back, and entering it saves the friction and
// sets zero. With a friction of 0.6, choosing Forward stores 0.6 and sets 0; choosing Torque then
// puts 0.6 back.
void BallPageSettings::MoveModeChange(int option) {
  PhysicMaterial* mat = Material();
  // Must come before the switch: if Forward is chosen while already active, the friction is
  // restored first, so the save below does not store the zero.
  if (mat && oldFriction != 0.0f) mat->dynamicFriction = oldFriction;
  switch (option) {
    case 2:
      if (mat) {
        oldFriction = mat->dynamicFriction;
        mat->dynamicFriction = 0.0f;
      }
      settings->moveMode = AddType::Forward;
      break;
    case 1: settings->moveMode = AddType::Torque; break;
    case 0: settings->moveMode = AddType::Force; break;
    default: break;
  }
}

// The drop-down's index is mapped case by case, so the option order in the scene must match these
// cases. An unknown index leaves the setting alone.
void BallPageSettings::ForceModeChange(int option) {
  Log::Info("{0}", option);
  switch (option) {
    case 0: settings->forceMode = ForceApplication::Force; break;
    case 1: settings->forceMode = ForceApplication::Acceleration; break;
    case 2: settings->forceMode = ForceApplication::Impulse; break;
    case 3: settings->forceMode = ForceApplication::VelocityChange; break;
    default: break;
  }
}
