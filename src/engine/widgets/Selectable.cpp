/*
 * Derives a widget's state and tint from three facts: whether it is interactable, which pointers
 * press it and whether it is hovered.
 */
#include "platform/widgets/Selectable.h"

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  if (!on) pressedBy_ = 0;
}

Selectable::State Selectable::state() const {
  // The order is the priority: disabled hides pressed, which hides highlighted.
  if (!interactable_) return State::Disabled;
  if (pressedBy_) return State::Pressed;
  return hovered_ ? State::Highlighted : State::Normal;
}

Color Selectable::CurrentTint() const {
  switch (state()) {
    case State::Normal: return colors.normal;
    case State::Highlighted: return colors.highlighted;
    case State::Pressed: return colors.pressed;
    case State::Disabled: return colors.disabled;
  }
  return colors.normal;
}

namespace {
// Pointer 2 gives binary 100; an id out of range gives 0, which leaves the mask unchanged instead
// of shifting out of bounds.
unsigned PointerBit(int pointer) { return pointer >= 0 && pointer < kPointerCount ? 1u << pointer : 0u; }
}  // namespace

void Selectable::OnPointerDown(const PointerEventData& e) {
  if (e.button == 0 && IsUsable()) pressedBy_ |= PointerBit(e.pointerId);
}

void Selectable::OnPointerUp(const PointerEventData& e) {
  if (e.button == 0) pressedBy_ &= ~PointerBit(e.pointerId);
}

void Selectable::OnDisable() {
  hovered_ = false;
  pressedBy_ = 0;
}
