/*
 * Keeps the player's play options as integers in PlayerPrefs: switches as 0 or 1, steering
 * strength and joystick size as percentages that callers see as factors. No copy is held here, so
 * each read asks the store. The factor writers clamp to the same limits their readers pass.
 */
#include "core/PlayerOptions.h"

#include <algorithm>
#include <cmath>

#include "platform/Device.h"
#include "platform/PlayerPrefs.h"

namespace {
constexpr const char* kReducedMotion = "reduced_motion";
constexpr const char* kSensitivity = "steer_sensitivity";
constexpr const char* kGhost = "ghost";
constexpr const char* kSafePalette = "safe_palette";
constexpr const char* kLargeText = "large_text";
constexpr const char* kJoystickFixed = "joystick_fixed";
constexpr const char* kJoystickSize = "joystick_size";
constexpr const char* kLeftHanded = "left_handed";
constexpr const char* kVibration = "vibration";

bool Flag(const char* key, bool fallback) { return PlayerPrefs::GetInt(key, fallback ? 1 : 0, 0, 1) != 0; }
void SaveFlag(const char* key, bool on) { PlayerPrefs::SetInt(key, on ? 1 : 0); }
}  // namespace

bool PlayerOptions::ReducedMotion() { return Flag(kReducedMotion, false); }
void PlayerOptions::SaveReducedMotion(bool on) { SaveFlag(kReducedMotion, on); }
bool PlayerOptions::Ghost() { return Flag(kGhost, true); }
void PlayerOptions::SaveGhost(bool on) { SaveFlag(kGhost, on); }
bool PlayerOptions::SafePalette() { return Flag(kSafePalette, false); }
void PlayerOptions::SaveSafePalette(bool on) {
  SaveFlag(kSafePalette, on);
  // Invoked after the store is written, so a listener that reads SafePalette() back gets the new
  // choice. It fires on each save, even when the value did not change.
  OnLooksChanged.Invoke();
}
bool PlayerOptions::LargeText() { return Flag(kLargeText, false); }
void PlayerOptions::SaveLargeText(bool on) {
  SaveFlag(kLargeText, on);
  OnLooksChanged.Invoke();
}

bool PlayerOptions::JoystickFixed() { return Flag(kJoystickFixed, false); }
void PlayerOptions::SaveJoystickFixed(bool on) { SaveFlag(kJoystickFixed, on); }
bool PlayerOptions::LeftHanded() { return Flag(kLeftHanded, false); }
void PlayerOptions::SaveLeftHanded(bool on) { SaveFlag(kLeftHanded, on); }
// The default depends on the device and is worked out at each read, not stored.
bool PlayerOptions::Vibration() { return Flag(kVibration, Device::HasTouch()); }
void PlayerOptions::SaveVibration(bool on) { SaveFlag(kVibration, on); }

float PlayerOptions::JoystickSize() {
  return static_cast<float>(PlayerPrefs::GetInt(kJoystickSize, 100, kMinJoystickSize, kMaxJoystickSize)) / 100.0f;
}

void PlayerOptions::SaveJoystickSize(float factor) {
  // Clamped before storing because the reader refuses a percentage outside the limits: a factor of
  // 2 gives 200, is stored as 160 and reads back as 1.6, where a stored 200 would read as 1.
  const float percent =
      std::clamp(factor * 100.0f, static_cast<float>(kMinJoystickSize), static_cast<float>(kMaxJoystickSize));
  PlayerPrefs::SetInt(kJoystickSize, static_cast<int>(std::lround(percent)));
}

float PlayerOptions::SteerSensitivity() {
  return static_cast<float>(PlayerPrefs::GetInt(kSensitivity, 100, kMinSensitivity, kMaxSensitivity)) / 100.0f;
}

void PlayerOptions::SaveSteerSensitivity(float factor) {
  const float percent = std::clamp(factor * 100.0f, static_cast<float>(kMinSensitivity), static_cast<float>(kMaxSensitivity));
  // Rounded, not truncated: 1.237 gives 123.7, is stored as 124 and reads back as 1.24.
  PlayerPrefs::SetInt(kSensitivity, static_cast<int>(std::lround(percent)));
}
