#pragma once
// A scroll position 0..1 with a handle whose length is `size` of the track; dragging moves the handle.

#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/widgets/Direction.h"
#include "platform/widgets/Selectable.h"

class RectTransform;

class Scrollbar : public Selectable {
 public:
  Event<float> onValueChanged;
  Ref<RectTransform> handleRect;
  UiDirection direction = UiDirection::BottomToTop;
  // 0 for a continuous value; otherwise the value snaps to this many evenly spaced positions.
  int numberOfSteps = 0;

  float value() const { return value_; }
  // Clamped to 0..1 (and snapped to the steps); reports a change. A value that is not a number is refused.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float size() const { return size_; }
  // The handle's share of the track, clamped to 0..1.
  void SetSize(float s);

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void Awake() override { UpdateVisuals(); }

 private:
  void Apply(float v, bool notify);
  void SetFromPointer(Vec2 canvasPoint);
  void UpdateVisuals();
  float value_ = 0, size_ = 0.2f;
};
