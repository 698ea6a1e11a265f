#pragma once
// The player's own play settings in the store, beside the sound ones: "reduced_motion" as 0/1 (no camera shake,
// no flashes), "steer_sensitivity" as a whole percentage of the normal steering (50 to 200), "ghost" as 0/1 (the
// best run's ghost ball and its splits), "safe_palette" as 0/1 (hazards in colours that colour-blind players
// tell apart, each with its own pattern) and "large_text" as 0/1 (every text of the interface a size larger).
// The touch controls: "joystick_fixed" as 0/1 (the joystick's base stays put instead of floating where the
// thumb lands), "joystick_size" as a whole percentage of the normal base (60 to 160) and "left_handed" as 0/1
// (hop and boosters mirrored); "vibration" as 0/1 (a short buzz on a lost ball, a checkpoint and the finish,
// on by default on a touch screen). A stored value out of its range reads as the default, with one warning.
// An absent key reads as the default (motion on, 100%, ghost on, the usual palette and text). Writes are not
// flushed here: the loop commits them once they settle, within a second. Read them when a scene or an effect starts, not every
// frame.

#include "platform/WorldEvent.h"

class PlayerOptions {
 public:
  // The palette or the text size was changed; whoever paints the scene applies it at once.
  static inline WorldEvent<> OnLooksChanged;

  static constexpr int kMinSensitivity = 50, kMaxSensitivity = 200;

  static bool ReducedMotion();
  static void SaveReducedMotion(bool on);
  // 1 is the normal steering. A stored value out of its range or kind reads as the default, with one warning.
  static float SteerSensitivity();
  static void SaveSteerSensitivity(float factor);
  static bool Ghost();
  static void SaveGhost(bool on);
  static bool SafePalette();
  static void SaveSafePalette(bool on);
  static bool LargeText();
  static void SaveLargeText(bool on);

  static constexpr int kMinJoystickSize = 60, kMaxJoystickSize = 160;
  static bool JoystickFixed();
  static void SaveJoystickFixed(bool on);
  // 1 is the normal size.
  static float JoystickSize();
  static void SaveJoystickSize(float factor);
  static bool LeftHanded();
  static void SaveLeftHanded(bool on);
  static bool Vibration();
  static void SaveVibration(bool on);
};
