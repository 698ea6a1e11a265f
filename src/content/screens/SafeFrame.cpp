/*
 * Fits an object to the canvas's safe rectangle, shrinking its units when the design box is too
 * big. Each applied screen size and inset sum is remembered, and LateUpdate compares against them.
 */
#include "content/screens/SafeFrame.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"

void SafeFrame::LateUpdate() {
  const Screen::Insets in = Screen::safeInsets();
  // Only a resize or new insets move anything; a steady screen costs a comparison a frame.
  if (Screen::width() != width_ || Screen::height() != height_ || in.left + in.top + in.right + in.bottom != insetSum_)
    Apply();
}

void SafeFrame::Apply() {
  auto* rt = gameObject().GetComponent<RectTransform>();
  Canvas* canvas = rt ? rt->canvas() : nullptr;
  // Leaves the remembered size untouched, so a later frame tries again.
  if (!canvas) return;
  const Screen::Insets in = Screen::safeInsets();
  width_ = Screen::width();
  height_ = Screen::height();
  insetSum_ = in.left + in.top + in.right + in.bottom;
  const Rect safe = canvas->safeRect();
  const Vec2 box = canvas->landscape() && landscapeDesign.x > 0 ? landscapeDesign : design;
  scale_ = 1;
  if (box.x > 0) scale_ = std::min(scale_, safe.width / box.x);
  if (box.y > 0) scale_ = std::min(scale_, safe.height / box.y);
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->pivot = {0.5f, 0.5f};
  rt->anchoredPosition = safe.center();
  // Divided by the scale to fill the safe area once shrunk: a 1080x1920 box on 1920x1080 gives
  // 0.5625 and a height of 1920.
  rt->sizeDelta = safe.size() / scale_;
  transform().SetLocalScale({scale_, scale_, 1});
}
