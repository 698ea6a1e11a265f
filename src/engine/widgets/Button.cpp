/*
 * Turns a click of button 0 into onClick while the widget is usable.
 */
#include "platform/widgets/Button.h"

void Button::OnPointerClick(const PointerEventData& e) {
  if (e.button == 0 && IsUsable()) onClick.Invoke();
}
