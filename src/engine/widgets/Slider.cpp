/*
 * Keeps a value between two ends and shows it as a fill and a handle. Every change goes through
 * Apply, and pointer input reaches it as a 0..1 share of the track turned into a value.
 */
#include "platform/widgets/Slider.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/widgets/RectTransform.h"

void Slider::SetMinValue(float v) {
  min_ = v;
  // Reapplying the value fits it to the new range and may notify: raising the minimum from 0 to 5
  // in a range up to 10 moves a value of 3 to 5.
  Apply(value_, true);
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  Apply(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
  whole_ = on;
  Apply(value_, true);
}

void Slider::SetValue(float v) { Apply(v, true); }
void Slider::SetValueWithoutNotify(float v) { Apply(v, false); }

// Equal ends leave no span to divide by, so the share is 0.
float Slider::normalizedValue() const { return max_ == min_ ? 0.0f : Mathf::InverseLerp(min_, max_, value_); }

// In a range of 10 to 20, 0.25 gives 12.5, which Apply rounds to 13 for whole numbers.
void Slider::SetNormalizedValue(float t) { SetValue(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(t))); }

void Slider::Apply(float v, bool notify) {
  if (std::isnan(v)) {
    Log::Warning("Slider '{0}' was given a value that is not a number; keeping {1}", name(), value_);
    return;
  }
  // A range given upside down still clamps to the span between its ends.
  v = Mathf::Clamp(v, std::fmin(min_, max_), std::fmax(min_, max_));
  if (whole_) v = std::round(v);
  bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  // Listeners run last, so they see the new value already stored and drawn.
  if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  if (RectTransform* fill = fillRect.Get()) UiAxis::SetSpan(*fill, direction, 0, t);
  if (RectTransform* h = handleRect.Get()) UiAxis::Pin(*h, direction, t);
}

void Slider::SetFromPointer(Vec2 canvasPoint) {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (rt) SetNormalizedValue(UiAxis::Along(direction, rt->CanvasToNormalized(canvasPoint)));
}

void Slider::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (e.button == 0 && IsUsable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
  if (e.button == 0 && IsUsable()) SetFromPointer(e.position);
}
