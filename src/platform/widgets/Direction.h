#pragma once
// The way a slider or scroll bar grows, and the two helpers both need to read and show a value along it.

#include "platform/Math.h"

class RectTransform;

enum class UiDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

namespace UiAxis {
// The position along `d` (0 at the start, 1 at the end) of a point given as 0..1 fractions of a rectangle.
float Along(UiDirection d, Vec2 normalized);
// Makes `rt` span from `from` to `to` (fractions along `d`) of its parent, across the whole other axis.
void SetSpan(RectTransform& rt, UiDirection d, float from, float to);
// Anchors `rt` at fraction `t` along `d` of its parent, keeping its own size (a slider's handle).
void Pin(RectTransform& rt, UiDirection d, float t);
}  // namespace UiAxis
