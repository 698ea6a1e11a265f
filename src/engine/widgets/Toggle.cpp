/*
 * Holds an on/off value, shows it by enabling a graphic, and keeps the group's other toggles off
 * while it is on.
 */
#include "platform/widgets/Toggle.h"

#include "platform/widgets/Graphic.h"
#include "platform/widgets/ToggleGroup.h"

void Toggle::SetIsOn(bool on) { Apply(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::SetGroup(ToggleGroup* group) {
  // Leaving the old group first keeps it from switching this toggle any more.
  if (auto* old = group_.Get()) old->Unregister(*this);
  group_ = group;
  if (group) {
    group->Register(*this);
    if (isOn_) group->TurnOthersOff(*this);
  }
}

void Toggle::Apply(bool on, bool notify) {
  bool changed = on != isOn_;
  isOn_ = on;
  if (Graphic* g = graphic.Get()) g->SetEnabled(on);
  // The others' listeners hear "off" before this toggle's hear "on". Switching off never calls the
  // group, so this does not recurse.
  if (on && group_) group_->TurnOthersOff(*this);
  if (changed && notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEventData& e) {
  if (e.button != 0 || !IsUsable()) return;
  // In a strict group the chosen option stays chosen until another one is clicked.
  if (isOn_ && group_ && !group_->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
  if (auto* g = group_.Get()) g->Unregister(*this);
}
