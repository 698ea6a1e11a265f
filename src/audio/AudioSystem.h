#pragma once
// The scene's registry of named sounds. Each sound owns one channel, made once when the registry is created,
// so a sound never overlaps itself. One sound is the main music: the sound switch, the stop-all and the
// volume treat it apart. Unknown names are ignored.
//
// The player's stored sound settings (SoundPrefs) are applied at the first frame, before the music starts,
// so muting and both volumes outlast the scene.

#include <string>
#include <string_view>
#include <vector>

#include "audio/Sound.h"
#include "core/SoundControl.h"
#include "core/StaticInstance.h"

class AudioSystem final : public StaticInstance<AudioSystem, SoundControl> {
 public:
  std::string mainMusic;
  bool playOnStart = true;
  // Registered in this order; the first of two equal names wins every look-up.
  std::vector<Sound> sounds;

  // Registers, then makes a channel per sound.
  void Awake() override;
  // Applies the stored settings, then starts the music unless it plays already, is off or playOnStart is not set.
  void Start() override;
  void OnApplicationQuit() override;

  void PlaySound(std::string_view name) override;
  // Ignored while it plays with fullPlay, or while its channel is switched off or its object inactive.
  // Otherwise a stopped channel starts, a playing one restarts and a paused one resumes.
  void PlaySound(Sound& sound);
  // Only a switched-on channel of an active object pauses.
  void PauseSound(Sound& sound);
  void StopSound(std::string_view name);
  // Every sound but the music and the unstop ones.
  void StopAllSounds();
  // The named sound's channel (the rolling sounds set its pitch); none for an unknown name.
  AudioSource* GetSource(std::string_view name);
  // Plays (resuming) or pauses the music.
  void MusicSwitch(bool isPlay) override;
  // Switches every channel but the music's; a switched-off channel stays silent.
  void SoundSwitch(bool isPlay) override;
  // The music's volume only; effects keep their own.
  void VolumeChange(float newVolume) override;
  float Volume() const { return volume; }
  // Scales every sound but the music: each channel plays at its sound's own volume times this.
  void EffectsVolumeChange(float newVolume) override;
  float EffectsVolume() const { return effectsVolume; }

 private:
  Sound* FindSound(std::string_view name);
  void AddSouce(Sound& s);
  bool IsMain(const Sound& s) const { return &s == main; }

  float volume = 0.5f;
  float effectsVolume = 1.0f;
  Sound* main = nullptr;
};
