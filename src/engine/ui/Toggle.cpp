/*
 * Runs an on/off widget and the group that may tie several together. Clicks and both setters end
 * in Apply, which stores the state, enables or disables the graphic and has the group switch its
 * other toggles off. The group keeps weak handles, so it checks each one before use.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

void Toggle::SetIsOn(bool on) { Apply(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::SetGroup(ToggleGroup* group) {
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
  // The others go off through SetIsOn(false), whose Apply skips this branch, so the calls don't
  // bounce back. Their listeners run before this toggle's own.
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

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

void ToggleGroup::Register(Toggle& t) { toggles_.emplace_back(&t); }

void ToggleGroup::Unregister(Toggle& t) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.Get() == &t; });
}

void ToggleGroup::TurnOthersOff(Toggle& on) {
  // Goes by index because SetIsOn runs listeners, which could change toggles_ and invalidate an
  // iterator.
  for (size_t i = 0; i < toggles_.size(); ++i) {
    Toggle* t = toggles_[i].Get();
    if (t && t != &on && t->isOn()) t->SetIsOn(false);
  }
}
