#pragma once
// A line or block of text on the canvas, drawn in its rectangle with the given alignment.

#include <string>

#include "platform/widgets/Graphic.h"

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Label : public Graphic {
 public:
  Label() { color = Color::Black(); }

  std::string text;
  // Glyph height in canvas pixels.
  int fontSize = 40;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
};
