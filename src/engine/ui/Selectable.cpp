/*
 * Tracks hover, press and interactability, and derives the state and its tint from them on
 * request. Disabled outranks pressed, which outranks highlighted.
 */
#include "platform/ui/Selectable.h"

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  if (!on) pressed_ = false;
}

Selectable::State Selectable::state() const {
  if (!interactable_) return State::Disabled;
  if (pressed_) return State::Pressed;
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

void Selectable::OnPointerDown(const PointerEventData& e) {
  if (e.button == 0 && IsUsable()) pressed_ = true;
}

void Selectable::OnPointerUp(const PointerEventData& e) {
  // Clears without asking IsUsable, so a widget made unusable during a press does not stay
  // pressed.
  if (e.button == 0) pressed_ = false;
}

void Selectable::OnDisable() {
  // PointerRouter skips disabled components, so no exit or release would clear these later.
  hovered_ = false;
  pressed_ = false;
}
