/*
 * Compares the slider with the value last written; enabling forgets that value, so the label is
 * written afresh even if the slider has not moved.
 */
#include "ui/SliderValue.h"

#include <cmath>
#include <cstdio>

void SliderValue::OnEnable() {
  hasShown = false;
  Show();
}

void SliderValue::Update() { Show(); }

void SliderValue::Show() {
  if (!slider || !label) return;
  const float value = slider->value();
  if (hasShown && value == shown) return;
  shown = value;
  hasShown = true;
  // With 0 decimals the limit below is 0.5, so -0.3 becomes 0; with 1 decimal it is 0.05, so -0.3
  // stays.
  double v = static_cast<double>(value * scale);
  // A value that rounds to nothing reads "0", not "-0".
  if (std::fabs(v) < 0.5 * std::pow(10.0, -decimals)) v = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  label->text = text + suffix;
}
