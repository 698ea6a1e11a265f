#pragma once
// A value between a minimum and a maximum, set by code or by pressing and dragging along the slider's
// rectangle. Its fill and handle rectangles follow the value.

#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/widgets/Direction.h"
#include "platform/widgets/Selectable.h"

class RectTransform;

class Slider : public Selectable {
 public:
  Event<float> onValueChanged;
  // Grows from the start of the slider to the value.
  Ref<RectTransform> fillRect;
  // Sits at the value.
  Ref<RectTransform> handleRect;
  UiDirection direction = UiDirection::LeftToRight;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  bool wholeNumbers() const { return whole_; }
  // Changing the range or rounding re-fits the value (and reports it when it changes).
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetWholeNumbers(bool on);

  float value() const { return value_; }
  // Clamped into the range and rounded when whole numbers are asked for; reports a change to the listeners.
  // A value that is not a number is refused with a warning.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // The value as a fraction of the range (0 when the range is empty).
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void Awake() override { UpdateVisuals(); }

 private:
  void Apply(float v, bool notify);
  void SetFromPointer(Vec2 canvasPoint);
  void UpdateVisuals();
  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
};
