/*
 * Reads and writes the sound settings through two pairs of conversions: switches as 0 or 1,
 * volumes between a 0 to 1 factor and a whole percentage. Reading checks that the key exists
 * first, so the caller's fallback is used only when nothing is stored.
 */
#include "core/SoundPrefs.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace {
constexpr const char* kSound = "sound";
constexpr const char* kMusic = "music";
constexpr const char* kVolume = "volume";
constexpr const char* kEffectsVolume = "effects_volume";

bool Switch(const char* key, bool fallback) {
  // A stored 0 means off and must not be taken for an absent key, hence the HasKey test.
  return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetInt(key) != 0 : fallback;
}

float Percent(const char* key, const char* what, float fallback) {
  // The fallback is returned as given, neither clamped nor rounded.
  if (!PlayerPrefs::HasKey(key)) return fallback;
  const int stored = PlayerPrefs::GetInt(key);
  // A stored 130 reads as 1.0 and a stored -5 as 0.0; the store keeps the odd number.
  const int percent = std::clamp(stored, 0, 100);
  if (percent != stored) Log::Warning("Stored {0} {1}% is out of range; using {2}%", what, stored, percent);
  return static_cast<float>(percent) / 100.0f;
}

void SavePercent(const char* key, float volume) {
  // Rounds to the nearest percent, so 0.456 is saved as 46 and reads back as 0.46; 1.4 is clamped
  // first and saved as 100.
  PlayerPrefs::SetInt(key, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * 100.0f)));
}
}  // namespace

bool SoundPrefs::Sound(bool fallback) { return Switch(kSound, fallback); }
bool SoundPrefs::Music(bool fallback) { return Switch(kMusic, fallback); }
float SoundPrefs::Volume(float fallback) { return Percent(kVolume, "music volume", fallback); }
float SoundPrefs::EffectsVolume(float fallback) { return Percent(kEffectsVolume, "effects volume", fallback); }

void SoundPrefs::SaveSound(bool isOn) { PlayerPrefs::SetInt(kSound, isOn ? 1 : 0); }
void SoundPrefs::SaveMusic(bool isOn) { PlayerPrefs::SetInt(kMusic, isOn ? 1 : 0); }
void SoundPrefs::SaveVolume(float volume) { SavePercent(kVolume, volume); }
void SoundPrefs::SaveEffectsVolume(float volume) { SavePercent(kEffectsVolume, volume); }
