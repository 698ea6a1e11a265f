/*
 * Relates screen pixels to a canvas's own units and tracks which canvases are enabled. scaleFactor
 * gives pixels per unit, and rect and safeRect divide by it. OnEnable and OnDisable keep the list
 * that Active returns, in the order the canvases were enabled.
 */
#include "platform/widgets/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/Screen.h"
#include "platform/WorldOwned.h"

namespace {
// Each World's own: a game's pointer finds only its canvases.
WorldOwned<std::vector<Canvas*>> active;
std::vector<Canvas*>& ActiveList() { return active; }
}  // namespace

float Canvas::scaleFactor() const {
  float rw = referenceResolution.x > 0 ? referenceResolution.x : 1080.0f;
  float rh = referenceResolution.y > 0 ? referenceResolution.y : 1920.0f;
  if (scaleMode == ScaleMode::Expand) {
    // Pairs short side with short side, so the reference turns with the screen, then takes the
    // smaller ratio so the whole reference area fits. A 1080x1920 reference on a 1920x1440 screen
    // gives min(1920/1920, 1440/1080) = 1.
    const float shortSide = std::fmin(rw, rh), longSide = std::fmax(rw, rh);
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return w > h ? std::fmin(w / longSide, h / shortSide) : std::fmin(w / shortSide, h / longSide);
  }
  // Blending logarithms lets opposite ratios cancel: at match 0.5, a width ratio of 2 and a height
  // ratio of 0.5 give 2^0 = 1, where a plain average would give 1.25.
  float logW = std::log2(static_cast<float>(Screen::width()) / rw);
  float logH = std::log2(static_cast<float>(Screen::height()) / rh);
  return std::exp2(Mathf::LerpUnclamped(logW, logH, Mathf::Clamp01(matchWidthOrHeight)));
}

Rect Canvas::rect() const {
  float s = scaleFactor();
  return {0, 0, static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

Rect Canvas::safeRect() const {
  const float s = scaleFactor();
  const Screen::Insets in = Screen::safeInsets();
  const Rect r = rect();
  return {in.left / s, in.bottom / s, r.width - (in.left + in.right) / s, r.height - (in.top + in.bottom) / s};
}

bool Canvas::landscape() const { return Screen::width() > Screen::height(); }

const std::vector<Canvas*>& Canvas::Active() { return ActiveList(); }

void Canvas::OnEnable() { ActiveList().push_back(this); }

void Canvas::OnDisable() {
  auto& list = ActiveList();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}
