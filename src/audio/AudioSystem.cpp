/*
 * Gives each registered sound an audio source of its own and starts, pauses, stops and scales them
 * by name. Awake builds the channels and finds the music, so the switches work before Start
 * applies the stored settings and begins playback. The music is told apart by its address within
 * the sound list, which the bulk operations test to pass it over.
 */
#include "audio/AudioSystem.h"

#include "core/SoundPrefs.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

void AudioSystem::Awake() {
  StaticInstance::Awake();
  Register();
  for (Sound& s : sounds) AddSouce(s);
  // The switches may be used before the first frame; they must already know which channel is the music.
  main = FindSound(mainMusic);
}

void AudioSystem::OnApplicationQuit() {
  Unregister();
  StaticInstance::OnApplicationQuit();
}

void AudioSystem::AddSouce(Sound& s) {
  Log::Info("Add sound " + s.name);
  AudioSource& source = gameObject().AddComponent<AudioSource>();
  source.SetPlayOnAwake(false);
  source.SetClip(s.clip);
  source.SetVolume(s.volume);
  source.SetPitch(s.pitch);
  source.SetLoop(s.loop);
  s.source = &source;
}

void AudioSystem::Start() {
  main = FindSound(mainMusic);
  if (!main) {
    Log::Warning("No main music \"" + mainMusic + "\" among the sounds");
    return;
  }
  SoundSwitch(SoundPrefs::Sound(true));
  EffectsVolumeChange(SoundPrefs::EffectsVolume(effectsVolume));
  volume = SoundPrefs::Volume(volume);
  if (!SoundPrefs::Music(true)) {
    // Set even though the music stays off, so that switching it on later plays at the stored
    // volume.
    main->source->SetVolume(volume);
    return;
  }
  if (!main->source->isPlaying() && playOnStart) {
    main->source->SetVolume(volume);
    main->source->Play();
  }
}

void AudioSystem::PlaySound(std::string_view name) {
  if (Sound* s = FindSound(name)) PlaySound(*s);
}

void AudioSystem::PlaySound(Sound& sound) {
  AudioSource* source = sound.source.Get();
  if (!source) return;
  // Only a fullPlay sound is left to finish; others fall through and start again from Play.
  if (source->isPlaying() && sound.fullPlay) return;
  if (!source->isActiveAndEnabled()) return;
  source->Play();
}

void AudioSystem::PauseSound(Sound& sound) {
  AudioSource* source = sound.source.Get();
  if (source && source->isActiveAndEnabled()) source->Pause();
}

void AudioSystem::StopSound(std::string_view name) {
  Sound* s = FindSound(name);
  if (s && s->source) s->source->Stop();
}

void AudioSystem::StopAllSounds() {
  for (const Sound& s : sounds)
    if (!IsMain(s) && !s.unstop) StopSound(s.name);
}

AudioSource* AudioSystem::GetSource(std::string_view name) {
  Sound* s = FindSound(name);
  return s ? s->source.Get() : nullptr;
}

void AudioSystem::MusicSwitch(bool isPlay) {
  if (!main) return;
  if (isPlay) PlaySound(*main);
  else PauseSound(*main);
}

void AudioSystem::SoundSwitch(bool isPlay) {
  for (Sound& s : sounds)
    if (!IsMain(s) && s.source) s.source->SetEnabled(isPlay);
}

void AudioSystem::VolumeChange(float newVolume) {
  volume = newVolume;
  if (main && main->source) main->source->SetVolume(newVolume);
}

void AudioSystem::EffectsVolumeChange(float newVolume) {
  effectsVolume = newVolume;
  // Computed from the sound's own volume, not from the channel's current one, so repeated changes
  // do not compound: a sound at 0.8 goes to 0.4 for 0.5 and back to 0.8 for 1.
  for (Sound& s : sounds)
    if (!IsMain(s) && s.source) s.source->SetVolume(s.volume * newVolume);
}

Sound* AudioSystem::FindSound(std::string_view name) {
  // The result points into the vector, and the music pointer is kept from here. Adding or removing
  // sounds later could leave that pointer, and the music test based on it, invalid.
  for (Sound& s : sounds)
    if (s.name == name) return &s;
  return nullptr;
}
