#pragma once
// What the game core asks of the scene's sound registry: the state machine plays "Victory", the sound
// settings switch and level the channels. The registry (AudioSystem) sits in audio/, above core, and extends
// this as its base, so core reaches it here without naming it.

#include <string_view>

#include "core/InstanceRef.h"
#include "platform/Component.h"

class SoundControl : public Component {
 public:
  // The scene's registry, or none (none in the scene, or the application quit); the newest one wins.
  static inline InstanceRef<SoundControl, SoundControl> Current;

  // An unknown name does nothing.
  virtual void PlaySound(std::string_view name) = 0;
  virtual void MusicSwitch(bool isPlay) = 0;
  virtual void SoundSwitch(bool isPlay) = 0;
  virtual void VolumeChange(float newVolume) = 0;
  virtual void EffectsVolumeChange(float newVolume) = 0;

 protected:
  // The registry's creation hook and its quit step, alongside its own Instance.
  void Register() { Current.Set(this); }
  void Unregister() { Current.Set(nullptr); }
};
