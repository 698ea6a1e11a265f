#pragma once
// The rectangle of a widget, laid out inside its parent's rectangle like common engines' UI rectangles:
// anchors (fractions of the parent's rectangle), a pivot (fraction of its own), a size added to the anchors'
// span and a position of the pivot relative to the anchors. Rotation about z and scale come from the object's
// own Transform (local rotation and local scale); its Transform position is not used by the UI.
//
// "Local" points below are in the widget's own frame: canvas pixels before rotation and scale, origin at the
// pivot. "Canvas" points are in the canvas's pixels, origin at its bottom-left corner.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/widgets/Rect.h"

class Canvas;

class RectTransform : public Component {
 public:
  UiPart uiPart() const override { return UiPart::Rect; }
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  Vec2 anchoredPosition{};

  // Rotation about z in degrees, kept on the object's Transform.
  float rotationZ() const;
  void SetRotationZ(float degrees);

  // Fills the parent's rectangle exactly.
  void Stretch();
  // Anchors at a fraction of the parent with a fixed size; the pivot sits `offset` from that anchor.
  void Place(Vec2 anchor, Vec2 size, Vec2 offset = {});
  // Moves the pivot to `point`, given in the parent's local frame.
  void SetPivotInParent(Vec2 point);

  // This rectangle in its own local frame.
  Rect rect() const;
  // The four corners in canvas pixels: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vec2 (&corners)[4]) const;
  // Bounds of the corners in canvas pixels (the rectangle itself while nothing is turned).
  Rect WorldRect() const;
  Vec2 WorldCenter() const;
  bool Contains(Vec2 canvasPoint) const;
  Vec2 CanvasToLocal(Vec2 canvasPoint) const;
  Vec2 LocalToCanvas(Vec2 local) const;
  // Where a canvas point lies in this rectangle, as fractions of it (0..1 inside; not clamped).
  Vec2 CanvasToNormalized(Vec2 canvasPoint) const;
  // The canvas this widget belongs to; none outside any canvas (then canvas pixels are screen pixels).
  Canvas* canvas() const;

  // The placement of a widget in canvas pixels: a 2-D affine frame and the rectangle within it.
  struct Frame {
    Vec2 origin;
    Vec2 axisX{1, 0};
    Vec2 axisY{0, 1};
    Rect rect;
    Vec2 ToCanvas(Vec2 local) const { return origin + axisX * local.x + axisY * local.y; }
    Vec2 ToLocal(Vec2 canvasPoint) const;
  };
  Frame ComputeFrame() const;
  // This widget's frame inside `parent`, the frame its parent lays it out in (what ComputeFrame finds by
  // walking up); for a walk down the tree that already knows it. Not for a widget that is itself a canvas.
  Frame FrameIn(const Frame& parent) const;
};
