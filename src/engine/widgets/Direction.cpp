/*
 * Lets a widget work with values from 0 to 1 whichever way it runs. Along reads a value from a
 * point, while SetSpan and Pin turn values into anchors; reversed directions mirror t to 1 - t in
 * all three.
 */
#include "platform/widgets/Direction.h"

#include "platform/widgets/RectTransform.h"

namespace {
bool Vertical(UiDirection d) { return d == UiDirection::BottomToTop || d == UiDirection::TopToBottom; }
bool Reversed(UiDirection d) { return d == UiDirection::RightToLeft || d == UiDirection::TopToBottom; }
}  // namespace

float UiAxis::Along(UiDirection d, Vec2 normalized) {
  float t = Vertical(d) ? normalized.y : normalized.x;
  return Reversed(d) ? 1 - t : t;
}

void UiAxis::SetSpan(RectTransform& rt, UiDirection d, float from, float to) {
  // Mirroring also swaps the ends, so the minimum anchor stays the lower one: 0 to 0.25 becomes
  // 0.75 to 1.
  if (Reversed(d)) {
    float f = from;
    from = 1 - to;
    to = 1 - f;
  }
  if (Vertical(d)) {
    rt.anchorMin = {0, from};
    rt.anchorMax = {1, to};
    rt.sizeDelta.y = 0;
    rt.anchoredPosition.y = 0;
  } else {
    rt.anchorMin = {from, 0};
    rt.anchorMax = {to, 1};
    rt.sizeDelta.x = 0;
    rt.anchoredPosition.x = 0;
  }
}

// Puts both anchors of the axis at one point; unlike SetSpan, it leaves sizeDelta and the other
// axis's anchors alone.
void UiAxis::Pin(RectTransform& rt, UiDirection d, float t) {
  if (Reversed(d)) t = 1 - t;
  if (Vertical(d)) {
    rt.anchorMin.y = rt.anchorMax.y = t;
    rt.anchoredPosition.y = 0;
  } else {
    rt.anchorMin.x = rt.anchorMax.x = t;
    rt.anchoredPosition.x = 0;
  }
}
