#pragma once
// Makes its toggles exclusive: turning one on turns the others off.

#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class Toggle;

class ToggleGroup : public Component {
 public:
  // When false, a click on the toggle that is on leaves it on, so one option is always chosen.
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;

 private:
  friend class Toggle;
  void Register(Toggle& t);
  void Unregister(Toggle& t);
  void TurnOthersOff(Toggle& on);
  std::vector<Ref<Toggle>> toggles_;
};
