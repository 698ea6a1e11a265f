#include "ui/PlayerOptionsPlate.h"

#include "core/PlayerOptions.h"
#include "platform/Log.h"

void PlayerOptionsPlate::Start() {
  if (sensitivity) sensitivity->onValueChanged.Add(this, &PlayerOptionsPlate::ChangeSensitivity);
  if (reducedMotion) reducedMotion->onValueChanged.Add(this, &PlayerOptionsPlate::ToggleReducedMotion);
}

void PlayerOptionsPlate::OnEnable() {
  if (sensitivity) sensitivity->SetValueWithoutNotify(PlayerOptions::SteerSensitivity() * 100.0f);
  if (reducedMotion) reducedMotion->SetIsOnWithoutNotify(PlayerOptions::ReducedMotion());
}

void PlayerOptionsPlate::OnDestroy() {
  if (sensitivity) sensitivity->onValueChanged.Remove(this, &PlayerOptionsPlate::ChangeSensitivity);
  if (reducedMotion) reducedMotion->onValueChanged.Remove(this, &PlayerOptionsPlate::ToggleReducedMotion);
}

void PlayerOptionsPlate::ChangeSensitivity(float percent) {
  // A drag reports every step, so this stays out of the log.
  PlayerOptions::SaveSteerSensitivity(percent / 100.0f);
}

void PlayerOptionsPlate::ToggleReducedMotion(bool isOn) {
  PlayerOptions::SaveReducedMotion(isOn);
  Log::Info("Reduced motion {0}", isOn);
}
