#pragma once
// Debug aid: writes the pointer's comings and goings over its panel to the log.

#include "platform/Component.h"

class SwipeInputPanel : public Component {
 public:
  void OnPointerEnter(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
};
