#pragma once
// The sound switches, the music volume and the effects volume. Each change goes to the scene's AudioSystem at once and into the
// store, so the next scene starts with the same settings.

struct MusicSettings {
  bool isSound = true;
  bool isMusic = true;
  float volume = 0.0f;
  // Every sound but the music, 0 to 1.
  float effectsVolume = 1.0f;

  // Sets the music volume.
  void ChangeVolume(float value);
  // Sets the volume of every other sound.
  void ChangeEffectsVolume(float value);
  // Every sound but the music on or off; logs "Sound True|False".
  void ToggleSound(bool isOn);
  // Plays or pauses the music; logs "Music True|False".
  void ToggleMusic(bool isOn);
  // Takes the stored switches and volume where the store holds them.
  void LoadStored();
};
