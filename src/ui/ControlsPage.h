#pragma once
// The Controls page of the settings: a row per action with its key, its second key and its controller button.
// Pressing a slot makes the page wait for the next key or button, which takes the slot (Backspace empties it;
// a key bound to the pause closes the settings as it always does, leaving the slot as it was); each change is
// stored, flushed and routed at once. Keys or buttons
// shared by two actions are listed on the page, in the warning colour; a reset puts back the defaults.

#include <array>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "profile/ControlBindings.h"

class ControlsPage : public Component {
 public:
  static constexpr size_t kSlots = 3;
  struct Row {
    std::array<Ref<Button>, kSlots> slots;
    std::array<Ref<Label>, kSlots> captions;
  };

  std::array<Row, ControlBindings::kActions> rows;
  // The clashes, or how to rebind when there are none.
  Ref<Label> notice;
  Ref<Button> reset;
  Color noticeColor = Color::White();
  Color clashColor = {1, 0.35f, 0.3f, 1};

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;

  // Waits for the next key (or button, for the controller slot) to bind to this slot.
  void Listen(ControlAction action, ControlBindings::Slot slot);
  void ResetToDefaults();
  bool listening() const { return listening_; }

 private:
  void Change();
  void Show();

  ControlBindings bindings_ = ControlBindings::Defaults();
  bool listening_ = false;
  ControlAction action_ = ControlAction::Up;
  ControlBindings::Slot slot_ = ControlBindings::Slot::Key;
};
