#pragma once
// The sound switches and the music volume. Each change goes to the scene's AudioSystem at once and into the
// store, so the next scene starts with the same settings.

struct MusicSettings {
  bool isSound = true;
  bool isMusic = true;
  float volume = 0.0f;

  // Sets the music volume.
  void ChangeVolume(float value);
  // Every sound but the music on or off; logs "Sound True|False".
  void ToggleSound(bool isOn);
  // Plays or pauses the music; logs "Music True|False".
  void ToggleMusic(bool isOn);
  // Takes the stored switches and volume where the store holds them.
  void LoadStored();
};
