#pragma once
// Keeps a screen's layout on the part of the screen the player can see and press: the object covers the
// canvas's safe rectangle (its parent must fill the canvas), and when `design` is given, the smallest box its
// content was laid out for, its own units shrink (never grow) until that box fits. A portrait screen then
// shows unchanged on every phone, and a landscape monitor sees the same screen whole, a little smaller; a
// screen laid out anew for landscape gives that layout's box as `landscapeDesign`.

#include "platform/Component.h"
#include "platform/Math.h"

class SafeFrame : public Component {
 public:
  Vec2 design{};
  Vec2 landscapeDesign{};

  void Awake() override { Apply(); }
  void OnEnable() override { Apply(); }
  void LateUpdate() override;
  // The scale the content is shown at for the current screen.
  float scale() const { return scale_; }

 private:
  void Apply();
  int width_ = 0, height_ = 0;
  float insetSum_ = -1;
  float scale_ = 1;
};
