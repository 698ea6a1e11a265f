#include "core/PlayerOptions.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace {
constexpr const char* kReducedMotion = "reduced_motion";
constexpr const char* kSensitivity = "steer_sensitivity";
}  // namespace

bool PlayerOptions::ReducedMotion() { return PlayerPrefs::GetInt(kReducedMotion, 0) != 0; }

void PlayerOptions::SaveReducedMotion(bool on) { PlayerPrefs::SetInt(kReducedMotion, on ? 1 : 0); }

float PlayerOptions::SteerSensitivity() {
  const int stored = PlayerPrefs::GetInt(kSensitivity, 100);
  const int percent = std::clamp(stored, kMinSensitivity, kMaxSensitivity);
  if (percent != stored) Log::Warning("Stored steering sensitivity {0}% is out of range; using {1}%", stored, percent);
  return static_cast<float>(percent) / 100.0f;
}

void PlayerOptions::SaveSteerSensitivity(float factor) {
  const float percent = std::clamp(factor * 100.0f, static_cast<float>(kMinSensitivity), static_cast<float>(kMaxSensitivity));
  PlayerPrefs::SetInt(kSensitivity, static_cast<int>(std::lround(percent)));
}
