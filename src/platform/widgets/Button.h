#pragma once
// A push button: a click (press and release over it) calls the listeners in the order they subscribed.

#include "platform/Event.h"
#include "platform/widgets/Selectable.h"

class Button : public Selectable {
 public:
  Event<> onClick;

  void OnPointerClick(const PointerEventData& e) override;
};
