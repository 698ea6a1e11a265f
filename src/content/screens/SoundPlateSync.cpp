/*
 * Brings the sound toggles and volume sliders in line with the game's settings whenever the
 * component is enabled.
 */
#include "content/screens/SoundPlateSync.h"

#include "core/GameSettings.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"

void SoundPlateSync::OnEnable() {
  GameSettings* game = GameSettings::Instance.Get();
  if (!game) return;
  const MusicSettings& settings = game->musicSettings;
  // Set without notifying, so showing a value isn't taken for a change.
  if (sound) sound->SetIsOnWithoutNotify(settings.isSound);
  if (music) music->SetIsOnWithoutNotify(settings.isMusic);
  if (slider) slider->SetValueWithoutNotify(settings.volume);
  if (effectsSlider) effectsSlider->SetValueWithoutNotify(settings.effectsVolume);
}
