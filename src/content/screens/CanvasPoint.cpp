#include "content/screens/CanvasPoint.h"

#include "platform/GameObject.h"
#include "platform/widgets/RectTransform.h"

void CanvasPoint::Sync() {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  if (mode == Mode::Marker) {
    const Vec2 centre = rt->WorldCenter();
    transform().SetPosition({centre.x, centre.y, 0});
  } else if (Transform* parent = transform().parent()) {
    // Through the parent's frame, so a screen shown smaller (a landscape monitor) still lands the coin on
    // the canvas point.
    const Vec3 p = transform().position();
    auto* parentRect = parent->gameObject().GetComponent<RectTransform>();
    rt->SetPivotInParent(parentRect ? parentRect->CanvasToLocal({p.x, p.y}) : Vec2{p.x, p.y});
  }
}
