/*
 * Connects the sound block's widgets to the scene's music settings. Start copies the audio
 * system's current volumes into the settings and then onto the sliders, and subscribes to the
 * toggles; from then on each fixed step passes on slider values that differ from the settings.
 */
#include "audio/MusicPlate.h"

#include "audio/AudioSystem.h"
#include "core/GameSettings.h"
#include "platform/Log.h"

void MusicPlate::Start() {
  GameSettings* game = GameSettings::Instance.Get();
  if (!game) {
    Log::Warning("Music plate found no GameSettings in this scene");
    return;
  }
  // Points into the GameSettings object, which keeps ownership. It stays null when none was found,
  // which the handlers and the polling check for.
  settings = &game->musicSettings;
  if (AudioSystem* audio = AudioSystem::Instance.Get()) {
    settings->volume = audio->Volume();
    settings->effectsVolume = audio->EffectsVolume();
  }
  if (slider) slider->SetValue(settings->volume);
  if (effectsSlider) effectsSlider->SetValue(settings->effectsVolume);
  if (sound) sound->onValueChanged.Add(this, &MusicPlate::ToggleSound);
  if (music) music->onValueChanged.Add(this, &MusicPlate::ToggleMusic);
}

void MusicPlate::OnDestroy() {
  if (sound) sound->onValueChanged.Remove(this, &MusicPlate::ToggleSound);
  if (music) music->onValueChanged.Remove(this, &MusicPlate::ToggleMusic);
}

void MusicPlate::FixedUpdate() {
  if (!settings) return;
  if (slider && slider->value() != settings->volume) settings->ChangeVolume(slider->value());
  if (effectsSlider && effectsSlider->value() != settings->effectsVolume)
    settings->ChangeEffectsVolume(effectsSlider->value());
}

void MusicPlate::ToggleSound(bool isOn) {
  if (settings) settings->ToggleSound(isOn);
}

void MusicPlate::ToggleMusic(bool isOn) {
  if (settings) settings->ToggleMusic(isOn);
}
