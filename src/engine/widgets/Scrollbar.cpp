/*
 * Keeps a value in 0..1 and places a handle of length size_ along the track to show it. Setters
 * and pointer input all end in Apply, which clamps, snaps to steps, redraws and then notifies.
 */
#include "platform/widgets/Scrollbar.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/widgets/RectTransform.h"

void Scrollbar::SetValue(float v) { Apply(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Apply(v, false); }

void Scrollbar::SetSize(float s) {
  size_ = std::isnan(s) ? size_ : Mathf::Clamp01(s);
  UpdateVisuals();
}

void Scrollbar::Apply(float v, bool notify) {
  if (std::isnan(v)) {
    Log::Warning("Scrollbar '{0}' was given a value that is not a number; keeping {1}", name(), value_);
    return;
  }
  v = Mathf::Clamp01(v);
  // With 5 steps the stops are 0, 0.25, 0.5, 0.75 and 1, so 0.6 becomes round(2.4) / 4 = 0.5.
  if (numberOfSteps > 1) v = std::round(v * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
  bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(v);
}

void Scrollbar::UpdateVisuals() {
  if (RectTransform* h = handleRect.Get()) {
    // Only the track left free by the handle is travelled: value 0.5 at size 0.2 spans 0.4 to 0.6.
    // SetFromPointer inverts this.
    float start = value_ * (1 - size_);
    UiAxis::SetSpan(*h, direction, start, start + size_);
  }
}

void Scrollbar::SetFromPointer(Vec2 canvasPoint) {
  auto* rt = gameObject().GetComponent<RectTransform>();
  // A handle as long as the track has nowhere to go.
  if (!rt || size_ >= 1) return;
  float along = UiAxis::Along(direction, rt->CanvasToNormalized(canvasPoint));
  // The handle's middle follows the pointer.
  SetValue((along - size_ * 0.5f) / (1 - size_));
}

void Scrollbar::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (e.button == 0 && IsUsable()) SetFromPointer(e.position);
}

void Scrollbar::OnDrag(const PointerEventData& e) {
  if (e.button == 0 && IsUsable()) SetFromPointer(e.position);
}
