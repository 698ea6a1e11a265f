/*
 * Tracks a group's toggles and switches off all but the chosen one.
 */
#include "platform/widgets/ToggleGroup.h"

#include <algorithm>

#include "platform/widgets/Toggle.h"

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

void ToggleGroup::Register(Toggle& t) { toggles_.emplace_back(&t); }

void ToggleGroup::Unregister(Toggle& t) {
  // Entries whose toggle is gone are swept out too.
  std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.Get() == &t; });
}

void ToggleGroup::TurnOthersOff(Toggle& on) {
  // By index, since SetIsOn runs listeners that may change the list.
  for (size_t i = 0; i < toggles_.size(); ++i) {
    Toggle* t = toggles_[i].Get();
    if (t && t != &on && t->isOn()) t->SetIsOn(false);
  }
}
