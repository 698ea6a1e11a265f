#pragma once
// The root of a user-interface tree. Widgets under it are laid out in canvas pixels: the canvas is designed
// for a reference portrait phone screen and scaled to the real screen, either blending between matching the
// width and matching the height as phone games do, or expanding so the whole reference fits on screen turned
// to the screen's orientation (then a layout can count on its short side and its long side, on a tall phone
// as on a landscape monitor). The canvas rectangle covers the whole screen with its origin at the bottom-left
// corner.

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/widgets/Rect.h"

class Canvas : public Component {
 public:
  UiPart uiPart() const override { return UiPart::Canvas; }
  enum class ScaleMode { MatchWidthOrHeight, Expand };
  ScaleMode scaleMode = ScaleMode::MatchWidthOrHeight;
  Vec2 referenceResolution{1080, 1920};
  // 0 keeps the reference width on screen, 1 the reference height; values between blend logarithmically.
  float matchWidthOrHeight = 0.5f;
  // Canvases with a higher order are drawn, and hit, on top.
  int sortOrder = 0;
  // Every label of every canvas is drawn this many times its font size, in the boxes the layout gave it (the
  // player's larger-text option).
  static inline float textScale = 1;

  // Screen pixels per canvas pixel for the current screen size.
  float scaleFactor() const;
  // The screen in canvas pixels.
  Rect rect() const;
  // The part of the screen clear of the platform's insets (notches, rounded corners), in canvas pixels.
  Rect safeRect() const;
  bool landscape() const;
  Vec2 ScreenToCanvas(Vec2 screen) const { return screen / scaleFactor(); }
  Vec2 CanvasToScreen(Vec2 canvas) const { return canvas * scaleFactor(); }

  // Active canvases of the World in scope in the order they became active (the drawing and hit-testing order
  // among equal sort orders).
  static const std::vector<Canvas*>& Active();

  void OnEnable() override;
  void OnDisable() override;
};
