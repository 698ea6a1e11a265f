/*
 * Binds the sliders and toggles to the stored options. Start subscribes to the widgets once,
 * OnEnable copies the stored values into them, a change by the player is saved through the
 * handlers, and OnDestroy unsubscribes. The toggles share one table, so a new one needs a member
 * and a row there. A widget the block does not have is skipped throughout.
 */
#include "ui/PlayerOptionsPlate.h"

#include <functional>

#include "core/PlayerOptions.h"
#include "platform/Log.h"

namespace {

// Points to the plate's member rather than to a toggle, so one constant table serves every plate.
struct Flag {
  Ref<Toggle> PlayerOptionsPlate::*toggle;
  bool (*read)();
  void (*save)(bool);
  const char* name;
};

constexpr Flag kFlags[] = {
    {&PlayerOptionsPlate::reducedMotion, &PlayerOptions::ReducedMotion, &PlayerOptions::SaveReducedMotion,
     "Reduced motion"},
    {&PlayerOptionsPlate::ghost, &PlayerOptions::Ghost, &PlayerOptions::SaveGhost, "Ghost"},
    {&PlayerOptionsPlate::safePalette, &PlayerOptions::SafePalette, &PlayerOptions::SaveSafePalette,
     "Colour-blind-safe palette"},
    {&PlayerOptionsPlate::largeText, &PlayerOptions::LargeText, &PlayerOptions::SaveLargeText, "Larger text"},
    {&PlayerOptionsPlate::vibration, &PlayerOptions::Vibration, &PlayerOptions::SaveVibration, "Vibration"},
    {&PlayerOptionsPlate::joystickFixed, &PlayerOptions::JoystickFixed, &PlayerOptions::SaveJoystickFixed,
     "Fixed joystick"},
    {&PlayerOptionsPlate::leftHanded, &PlayerOptions::LeftHanded, &PlayerOptions::SaveLeftHanded, "Left-handed"},
};

}  // namespace

void PlayerOptionsPlate::Start() {
  if (sensitivity) sensitivity->onValueChanged.Add(this, &PlayerOptionsPlate::ChangeSensitivity);
  if (joystickSize) joystickSize->onValueChanged.Add(this, &PlayerOptionsPlate::ChangeJoystickSize);
  // Each handler holds its own copy of the Flag and is added under this plate as its owner, which
  // is what OnDestroy removes it by.
  for (const Flag& f : kFlags)
    if (Toggle* toggle = (this->*f.toggle).Get())
      toggle->onValueChanged.Add(this, std::function<void(bool)>([f](bool isOn) {
                                   f.save(isOn);
                                   Log::Info("{0} {1}", f.name, isOn);
                                 }));
}

void PlayerOptionsPlate::OnEnable() {
  // Set without notifying, or showing the block would save back what was just read. The sliders
  // work in percent: a stored 1.2 shows as 120.
  if (sensitivity) sensitivity->SetValueWithoutNotify(PlayerOptions::SteerSensitivity() * 100.0f);
  if (joystickSize) joystickSize->SetValueWithoutNotify(PlayerOptions::JoystickSize() * 100.0f);
  for (const Flag& f : kFlags)
    if (Toggle* toggle = (this->*f.toggle).Get()) toggle->SetIsOnWithoutNotify(f.read());
}

void PlayerOptionsPlate::OnDestroy() {
  if (sensitivity) sensitivity->onValueChanged.Remove(this, &PlayerOptionsPlate::ChangeSensitivity);
  if (joystickSize) joystickSize->onValueChanged.Remove(this, &PlayerOptionsPlate::ChangeJoystickSize);
  // Lambdas cannot be compared with each other, so these handlers are removed by owner.
  for (const Flag& f : kFlags)
    if (Toggle* toggle = (this->*f.toggle).Get()) toggle->onValueChanged.Remove(static_cast<const void*>(this));
}

void PlayerOptionsPlate::ChangeSensitivity(float percent) {
  // A drag reports every step, so this stays out of the log.
  PlayerOptions::SaveSteerSensitivity(percent / 100.0f);
}

void PlayerOptionsPlate::ChangeJoystickSize(float percent) { PlayerOptions::SaveJoystickSize(percent / 100.0f); }
