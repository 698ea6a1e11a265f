#include "core/MusicSettings.h"

#include "audio/AudioSystem.h"
#include "audio/SoundPrefs.h"
#include "platform/Log.h"

namespace {
AudioSystem* Audio() {
  AudioSystem* audio = AudioSystem::Instance.Get();
  if (!audio) Log::Warning("No AudioSystem in this scene: the sound setting is kept for the next one");
  return audio;
}
}  // namespace

void MusicSettings::ChangeVolume(float value) {
  volume = value;
  SoundPrefs::SaveVolume(value);
  if (AudioSystem* audio = Audio()) audio->VolumeChange(value);
}

void MusicSettings::ChangeEffectsVolume(float value) {
  effectsVolume = value;
  SoundPrefs::SaveEffectsVolume(value);
  if (AudioSystem* audio = Audio()) audio->EffectsVolumeChange(value);
}

void MusicSettings::ToggleSound(bool isOn) {
  isSound = isOn;
  SoundPrefs::SaveSound(isOn);
  if (AudioSystem* audio = Audio()) audio->SoundSwitch(isOn);
  Log::Info("Sound {0}", isOn);
}

void MusicSettings::ToggleMusic(bool isOn) {
  isMusic = isOn;
  SoundPrefs::SaveMusic(isOn);
  if (AudioSystem* audio = Audio()) audio->MusicSwitch(isOn);
  Log::Info("Music {0}", isOn);
}

void MusicSettings::LoadStored() {
  isSound = SoundPrefs::Sound(isSound);
  isMusic = SoundPrefs::Music(isMusic);
  volume = SoundPrefs::Volume(volume);
  effectsVolume = SoundPrefs::EffectsVolume(effectsVolume);
}
