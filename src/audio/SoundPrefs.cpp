/*
 * Reads and writes the player's sound switches and music volume in the preference store. Switches
 * are kept as 0 or 1 and the volume as a whole percentage.
 */
#include "audio/SoundPrefs.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace {
constexpr const char* kSound = "sound";
constexpr const char* kMusic = "music";
constexpr const char* kVolume = "volume";

bool Switch(const char* key, bool fallback) {
  // The key test tells a stored 0, meaning off, from a setting never saved.
  return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetInt(key) != 0 : fallback;
}
}  // namespace

bool SoundPrefs::Sound(bool fallback) { return Switch(kSound, fallback); }
bool SoundPrefs::Music(bool fallback) { return Switch(kMusic, fallback); }

float SoundPrefs::Volume(float fallback) {
  if (!PlayerPrefs::HasKey(kVolume)) return fallback;
  const int stored = PlayerPrefs::GetInt(kVolume);
  const int percent = std::clamp(stored, 0, 100);
  if (percent != stored) Log::Warning("Stored music volume {0}% is out of range; using {1}%", stored, percent);
  return static_cast<float>(percent) / 100.0f;
}

void SoundPrefs::SaveSound(bool isOn) { PlayerPrefs::SetInt(kSound, isOn ? 1 : 0); }
void SoundPrefs::SaveMusic(bool isOn) { PlayerPrefs::SetInt(kMusic, isOn ? 1 : 0); }

void SoundPrefs::SaveVolume(float volume) {
  // Rounded to the nearest percent, so 0.456 is stored as 46 and read back as 0.46.
  PlayerPrefs::SetInt(kVolume, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * 100.0f)));
}
