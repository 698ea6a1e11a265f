#pragma once
// A picture on the canvas: a named sprite or icon made by code (empty for a plain rectangle of its colour),
// whole or partly filled. An image is shown while it is enabled.

#include <string>

#include "platform/widgets/Graphic.h"

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  std::string sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  // Radial fills sweep clockwise from the top; linear fills grow from the left or the bottom.
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1; a value that is not a number (a countdown of zero length) counts as empty.
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1;
};
