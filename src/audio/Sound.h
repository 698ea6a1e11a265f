#pragma once
// One registered sound: the name callers play it by and the settings of its one channel.

#include <memory>
#include <string>

#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Ref.h"

struct Sound {
  // Compared exactly, case included.
  std::string name;
  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  // A request while it plays is ignored: it plays to its end.
  bool fullPlay = false;
  // StopAllSounds leaves it alone.
  bool unstop = false;
  // Made when the sound is registered; not scene data.
  Ref<AudioSource> source;
};
