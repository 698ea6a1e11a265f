/*
 * Swaps a widget's RectTransform between its portrait and landscape places, writing to it only
 * when the wanted orientation differs from the one last applied.
 */
#include "content/screens/OrientedPlacement.h"

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/widgets/RectTransform.h"

void OrientedPlacement::SetLandscape(const Place& landscape) {
  auto* rt = gameObject().GetComponent<RectTransform>();
  // Only the first call captures this, since later the rect may already hold the landscape place.
  if (!given_ && rt) portrait_ = {rt->anchorMin, rt->sizeDelta, rt->anchoredPosition};
  landscape_ = landscape;
  given_ = true;
  shown_ = -1;
  Apply();
}

void OrientedPlacement::Apply() {
  const int wanted = Screen::width() > Screen::height() ? 1 : 0;
  if (!given_ || wanted == shown_) return;
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  shown_ = wanted;
  const Place& p = wanted ? landscape_ : portrait_;
  rt->Place(p.anchor, p.size, p.offset);
}
