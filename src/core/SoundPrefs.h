#pragma once
// The player's sound settings in the store: "sound" and "music" as 0/1, "volume" (the music) and
// "effects_volume" (every other sound) as whole percentages.
// An absent key reads as the given fallback, so a scene's own defaults hold until the player changes them.
// Writes are not flushed here: the loop commits them once they settle (a slider let go), within a second.

class SoundPrefs {
 public:
  static bool Sound(bool fallback);
  static bool Music(bool fallback);
  // A stored value out of its range (0/1, 0 to 100) or kind reads as the fallback, with one warning.
  static float Volume(float fallback);
  static float EffectsVolume(float fallback);

  static void SaveSound(bool isOn);
  static void SaveMusic(bool isOn);
  static void SaveVolume(float volume);
  static void SaveEffectsVolume(float volume);
};
