/*
 * Reads and writes the sound switches as 0 or 1 and the two volumes as whole percentages through
 * PlayerPrefs. The caller's fallback stands in when no usable value is stored.
 */
#include "core/SoundPrefs.h"

#include <algorithm>
#include <cmath>

#include "platform/PlayerPrefs.h"

namespace {
constexpr const char* kSound = "sound";
constexpr const char* kMusic = "music";
constexpr const char* kVolume = "volume";
constexpr const char* kEffectsVolume = "effects_volume";

bool Switch(const char* key, bool fallback) { return PlayerPrefs::GetInt(key, fallback ? 1 : 0, 0, 1) != 0; }

float Percent(const char* key, float fallback) {
  // Outside 0 to 100, so it cannot be mistaken for a stored volume; the fallback is then returned
  // as given, without rounding to a percentage.
  constexpr int kNone = -1;
  const int percent = PlayerPrefs::GetInt(key, kNone, 0, 100);
  return percent == kNone ? fallback : static_cast<float>(percent) / 100.0f;
}

// Clamped, then rounded: 0.756 is stored as 76, and 1.3 as 100 rather than as a value the reader
// would refuse.
void SavePercent(const char* key, float volume) {
  PlayerPrefs::SetInt(key, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * 100.0f)));
}
}  // namespace

bool SoundPrefs::Sound(bool fallback) { return Switch(kSound, fallback); }
bool SoundPrefs::Music(bool fallback) { return Switch(kMusic, fallback); }
float SoundPrefs::Volume(float fallback) { return Percent(kVolume, fallback); }
float SoundPrefs::EffectsVolume(float fallback) { return Percent(kEffectsVolume, fallback); }

void SoundPrefs::SaveSound(bool isOn) { PlayerPrefs::SetInt(kSound, isOn ? 1 : 0); }
void SoundPrefs::SaveMusic(bool isOn) { PlayerPrefs::SetInt(kMusic, isOn ? 1 : 0); }
void SoundPrefs::SaveVolume(float volume) { SavePercent(kVolume, volume); }
void SoundPrefs::SaveEffectsVolume(float volume) { SavePercent(kEffectsVolume, volume); }
