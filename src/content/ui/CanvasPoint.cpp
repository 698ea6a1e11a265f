/*
 * Copies a 2D point between the transform and the RectTransform, in the direction mode picks;
 * without a RectTransform it does nothing.
 */
#include "content/ui/CanvasPoint.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

void CanvasPoint::Sync() {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  if (mode == Mode::Marker) {
    const Vec2 centre = rt->WorldCenter();
    // Depth is set to 0, since the rect's centre has only x and y.
    transform().SetPosition({centre.x, centre.y, 0});
  } else {
    const Vec3 p = transform().position();
    rt->anchoredPosition = {p.x, p.y};
  }
}
