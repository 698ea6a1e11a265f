/*
 * Mirrors the listed widgets left to right for left-handed players, working from the placements
 * recorded in Awake.
 */
#include "ui/HandedLayout.h"

#include "core/PlayerOptions.h"

void HandedLayout::Awake() {
  built_.clear();
  // An empty entry still gets a placement, keeping both lists aligned by index.
  for (const Ref<RectTransform>& rt : mirrored)
    built_.push_back(rt ? Placement{rt->anchorMin, rt->anchorMax, rt->anchoredPosition} : Placement{});
}

void HandedLayout::OnEnable() {
  const bool left = PlayerOptions::LeftHanded();
  for (size_t i = 0; i < mirrored.size() && i < built_.size(); ++i) {
    RectTransform* rt = mirrored[i].Get();
    if (!rt) continue;
    const Placement& p = built_[i];
    // Minimum and maximum swap as they mirror: anchors 0.1 to 0.3 become 0.7 to 0.9.
    rt->anchorMin = left ? Vec2{1 - p.anchorMax.x, p.anchorMin.y} : p.anchorMin;
    rt->anchorMax = left ? Vec2{1 - p.anchorMin.x, p.anchorMax.y} : p.anchorMax;
    rt->anchoredPosition = left ? Vec2{-p.position.x, p.position.y} : p.position;
  }
}
