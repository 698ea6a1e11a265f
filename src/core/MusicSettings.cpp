/*
 * Applies each sound change in the same order: the field, the store, then the scene's sound
 * registry if there is one. LoadStored goes the other way and only fills the fields, without
 * touching the registry.
 */
#include "core/MusicSettings.h"

#include "core/SoundControl.h"
#include "core/SoundPrefs.h"
#include "platform/Log.h"

namespace {
// Gives null after the warning, so callers must test the result; by then the field and the store
// already hold the new setting.
SoundControl* Audio() {
  SoundControl* audio = SoundControl::Current.Get();
  if (!audio) Log::Warning("No AudioSystem in this scene: the sound setting is kept for the next one");
  return audio;
}
}  // namespace

void MusicSettings::ChangeVolume(float value) {
  volume = value;
  SoundPrefs::SaveVolume(value);
  if (SoundControl* audio = Audio()) audio->VolumeChange(value);
}

void MusicSettings::ChangeEffectsVolume(float value) {
  effectsVolume = value;
  SoundPrefs::SaveEffectsVolume(value);
  if (SoundControl* audio = Audio()) audio->EffectsVolumeChange(value);
}

void MusicSettings::ToggleSound(bool isOn) {
  isSound = isOn;
  SoundPrefs::SaveSound(isOn);
  if (SoundControl* audio = Audio()) audio->SoundSwitch(isOn);
  Log::Info("Sound {0}", isOn);
}

void MusicSettings::ToggleMusic(bool isOn) {
  isMusic = isOn;
  SoundPrefs::SaveMusic(isOn);
  if (SoundControl* audio = Audio()) audio->MusicSwitch(isOn);
  Log::Info("Music {0}", isOn);
}

void MusicSettings::LoadStored() {
  // The current field value is passed as the fallback, so a setting that was never stored keeps
  // the scene's value.
  isSound = SoundPrefs::Sound(isSound);
  isMusic = SoundPrefs::Music(isMusic);
  volume = SoundPrefs::Volume(volume);
  effectsVolume = SoundPrefs::EffectsVolume(effectsVolume);
}
