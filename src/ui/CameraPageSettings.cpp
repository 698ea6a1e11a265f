/*
 * Fills five sliders from the scene's camera settings and copies each new slider value back into
 * them. Start sets the pointer that the operations test, so a change that comes without settings
 * is dropped.
 */
#include "ui/CameraPageSettings.h"

#include "core/GameSettings.h"
#include "platform/Log.h"

namespace {
void SetSlider(const Ref<Slider>& slider, float value) {
  // Set without notifying, so filling the page does not write the values back.
  if (slider) slider->SetValueWithoutNotify(value);
}
}  // namespace

void CameraPageSettings::Start() {
  GameSettings* game = GameSettings::Instance.Get();
  if (!game) {
    Log::Warning("Camera page found no GameSettings in this scene");
    return;
  }
  settings = &game->cameraSettings;
  SetSlider(s1, settings->cameraOffset.y);
  // An offset z of -8 is shown as 8, and OffsetZ negates it again.
  SetSlider(s2, -settings->cameraOffset.z);
  SetSlider(s3, settings->lookOffset.y);
  SetSlider(s4, settings->smoothFollow);
  SetSlider(s5, settings->smoothRotate);
}

void CameraPageSettings::OffsetY(float value) {
  if (settings) settings->cameraOffset.y = value;
}
void CameraPageSettings::OffsetZ(float value) {
  if (settings) settings->cameraOffset.z = -value;
}
void CameraPageSettings::LookPointY(float value) {
  if (settings) settings->lookOffset.y = value;
}
void CameraPageSettings::SmoothFollow(float value) {
  if (settings) settings->smoothFollow = value;
}
void CameraPageSettings::SmoothRotate(float value) {
  if (settings) settings->smoothRotate = value;
}
