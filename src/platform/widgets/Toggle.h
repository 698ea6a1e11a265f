#pragma once
// An on/off switch: a click flips it and reports the new state. Its check mark is shown while it is on.

#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/widgets/Selectable.h"

class Graphic;
class ToggleGroup;

class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;
  // The check mark: enabled exactly while the toggle is on.
  Ref<Graphic> graphic;

  bool isOn() const { return isOn_; }
  // Reports the change to the listeners (only when the state changes).
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(const PointerEventData& e) override;
  void OnDestroy() override;

 private:
  void Apply(bool on, bool notify);
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};
