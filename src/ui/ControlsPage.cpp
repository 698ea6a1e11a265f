/*
 * Rebinds controls through a small wait state: Listen marks a slot as waiting, Update polls for
 * the input that fills it, and Change stores the result and redraws. Show draws everything from
 * the bindings and the wait state, so it has to run after either of them changes.
 */
#include "ui/ControlsPage.h"

#include <string>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

using Slot = ControlBindings::Slot;

void ControlsPage::Start() {
  if (reset) reset->onClick.Add(this, &ControlsPage::ResetToDefaults);
}

void ControlsPage::OnEnable() {
  bindings_ = ControlBindings::Load();
  // A wait left over from the last time the page was open is dropped.
  listening_ = false;
  Show();
}

void ControlsPage::OnDestroy() {
  if (reset) reset->onClick.Remove(this, &ControlsPage::ResetToDefaults);
}

// Choosing another slot during a wait moves the wait there, and the first slot keeps its binding.
void ControlsPage::Listen(ControlAction action, Slot slot) {
  listening_ = true;
  action_ = action;
  slot_ = slot;
  Show();
}

void ControlsPage::Update() {
  if (!listening_) return;
  // Only the device that fits the slot is polled, so a key press cannot fill a controller slot.
  if (slot_ == Slot::Pad) {
    const PadButton button = Input::PressedPadButton();
    if (button == PadButton::None) return;
    bindings_.Set(action_, button);
  } else {
    const KeyCode key = Input::PressedDeviceKey();
    if (key == KeyCode::None) return;
    bindings_.Set(action_, slot_, key == KeyCode::Backspace ? KeyCode::None : key);
  }
  listening_ = false;
  Change();
}

void ControlsPage::ResetToDefaults() {
  bindings_ = ControlBindings::Defaults();
  listening_ = false;
  Change();
  Log::Info("Controls reset to the defaults");
}

void ControlsPage::Change() {
  bindings_.Save();
  // A binding is a deliberate choice: kept at once, not at the next flush.
  PlayerPrefs::Save();
  Show();
}

void ControlsPage::Show() {
  for (size_t a = 0; a < rows.size(); ++a)
    for (size_t s = 0; s < kSlots; ++s) {
      Label* caption = rows[a].captions[s].Get();
      if (!caption) continue;
      const auto action = static_cast<ControlAction>(a);
      const auto slot = static_cast<Slot>(s);
      const bool waiting = listening_ && action == action_ && slot == slot_;
      caption->text = waiting ? "..." : std::string(bindings_.SlotText(action, slot));
    }
  if (!notice) return;
  const std::string clashes = bindings_.Clashes();
  if (listening_) notice->text = slot_ == Slot::Pad ? "Press a controller button" : "Press a key (Backspace clears)";
  else if (!clashes.empty()) notice->text = "Shared: " + clashes;
  else notice->text = "Press a slot, then the key or button for it";
  // The same conditions as for the text: the warning colour appears only together with the list of
  // clashes.
  notice->color = !listening_ && !clashes.empty() ? clashColor : noticeColor;
}
