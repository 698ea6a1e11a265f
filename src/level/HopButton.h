#pragma once
// Beside a HUD button, for a touch screen where there is no Space key: a press (not a click, so the hop comes
// at once) asks the current ball for a hop, which it takes as it takes a Space press.

#include "platform/Component.h"

class HopButton : public Component {
 public:
  void OnPointerDown(const PointerEventData& e) override;
};
