/*
 * Turns one pointer's drag into a vector no longer than 1 and moves the knob to match. A press
 * claims the stick through pressed_ and owner_, that pointer's drags update input_, and Release
 * puts it all back to rest. Positions are measured from basePosition_, in the units the events
 * carry.
 */
#include "platform/widgets/Joystick.h"

#include "platform/GameObject.h"
#include "platform/widgets/RectTransform.h"

float Joystick::Radius() const {
  RectTransform* base = background.Get();
  return base ? base->rect().width * 0.5f * handleRange : 0.0f;
}

void Joystick::Awake() {
  if (RectTransform* base = background.Get()) base->gameObject().SetActive(!floating);
}

void Joystick::OnPointerDown(const PointerEventData& e) {
  if (e.button != 0 || pressed_) return;
  auto* area = gameObject().GetComponent<RectTransform>();
  RectTransform* base = background.Get();
  if (!area || !base) return;
  pressed_ = true;
  owner_ = e.pointerId;
  if (floating) {
    basePosition_ = e.position;
    base->SetPivotInParent(area->CanvasToLocal(e.position));
  } else {
    basePosition_ = base->WorldCenter();
  }
  base->gameObject().SetActive(true);
  // The press counts as a first drag, so it needs pressed_, owner_ and basePosition_ set above.
  OnDrag(e);
}

void Joystick::OnDrag(const PointerEventData& e) {
  if (!pressed_ || e.button != 0 || e.pointerId != owner_) return;
  float radius = Radius();
  if (radius <= 0) return;
  Vec2 offset = (e.position - basePosition_) / radius;
  float length = offset.Magnitude();
  // At radius 50 an offset of (60, 80) is (1.2, 1.6), length 2, and is cut to (0.6, 0.8).
  if (length > 1) offset = offset / length;
  input_ = length < deadZone ? Vec2{} : offset;
  if (RectTransform* knob = handle.Get()) knob->anchoredPosition = input_ * radius;
}

void Joystick::OnPointerUp(const PointerEventData& e) {
  if (e.button == 0 && pressed_ && e.pointerId == owner_) Release();
}

void Joystick::Release() {
  pressed_ = false;
  owner_ = -1;
  input_ = {};
  if (RectTransform* knob = handle.Get()) knob->anchoredPosition = {};
  if (RectTransform* base = background.Get(); base && !base->gameObject().isBeingDestroyed())
    base->gameObject().SetActive(!floating);
}
