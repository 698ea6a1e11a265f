#pragma once
// Anything a widget shows: an image or a label. Only graphics are hit by the pointer; a widget without one
// (or with raycastTarget off) lets presses through to what lies beneath.

#include "platform/Component.h"
#include "platform/Material.h"

class RectTransform;

class Graphic : public Component {
 public:
  UiPart uiPart() const override { return UiPart::Graphic; }
  Color color = Color::White();
  // Hit by the pointer even when fully transparent, so an invisible joystick area still takes touches.
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
};
