#include "platform/widgets/RectTransform.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/widgets/Canvas.h"

namespace {
// The pointer's hit test lays out every widget it passes through, up to its canvas, at every pointer move:
// the parts are found by what each component says it is, not by a cast per component.
template <class T>
const T* PartOf(const GameObject& obj, Component::UiPart part) {
  for (const auto& c : obj.components())
    if (c->uiPart() == part) return static_cast<const T*>(c.get());
  return nullptr;
}

// Outside any canvas, widgets are laid out on the screen itself.
RectTransform::Frame ScreenFrame() {
  RectTransform::Frame f;
  f.rect = {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  return f;
}

// The frame children of `obj` are laid out in: a canvas's is the canvas itself, a widget's is its own; an
// object without a rectangle passes its parent's through.
RectTransform::Frame FrameOf(const GameObject& obj) {
  if (auto* canvas = PartOf<Canvas>(obj, Component::UiPart::Canvas)) {
    RectTransform::Frame f;
    f.rect = canvas->rect();
    return f;
  }
  if (auto* rt = PartOf<RectTransform>(obj, Component::UiPart::Rect)) return rt->ComputeFrame();
  if (Transform* parent = obj.transform().parent()) return FrameOf(parent->gameObject());
  return ScreenFrame();
}

Vec2 Lerp2(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

Vec2 RectTransform::Frame::ToLocal(Vec2 p) const {
  Vec2 d = p - origin;
  float det = axisX.x * axisY.y - axisY.x * axisX.y;
  // A widget scaled to nothing has no inside; send every point far away rather than divide by zero.
  if (std::fabs(det) < 1e-12f) return {1e30f, 1e30f};
  return {(d.x * axisY.y - axisY.x * d.y) / det, (axisX.x * d.y - d.x * axisX.y) / det};
}

float RectTransform::rotationZ() const {
  float z = transform().localEulerAngles().z;
  return z > 180 ? z - 360 : z;
}

void RectTransform::SetRotationZ(float degrees) { transform().SetLocalRotation(Quat::Euler(0, 0, degrees)); }

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

void RectTransform::Place(Vec2 anchor, Vec2 size, Vec2 offset) {
  anchorMin = anchorMax = anchor;
  sizeDelta = size;
  anchoredPosition = offset;
}

void RectTransform::SetPivotInParent(Vec2 point) {
  Transform* parent = transform().parent();
  Rect pr = (parent ? FrameOf(parent->gameObject()) : ScreenFrame()).rect;
  Vec2 lo = pr.min() + Vec2{pr.width * anchorMin.x, pr.height * anchorMin.y};
  Vec2 hi = pr.min() + Vec2{pr.width * anchorMax.x, pr.height * anchorMax.y};
  anchoredPosition = point - Lerp2(lo, hi, pivot);
}

RectTransform::Frame RectTransform::ComputeFrame() const {
  if (PartOf<Canvas>(gameObject(), UiPart::Canvas)) return FrameOf(gameObject());
  Transform* parent = transform().parent();
  return FrameIn(parent ? FrameOf(parent->gameObject()) : ScreenFrame());
}

RectTransform::Frame RectTransform::FrameIn(const Frame& pf) const {
  const Rect& pr = pf.rect;
  Vec2 lo = pr.min() + Vec2{pr.width * anchorMin.x, pr.height * anchorMin.y};
  Vec2 hi = pr.min() + Vec2{pr.width * anchorMax.x, pr.height * anchorMax.y};
  Vec2 size = (hi - lo) + sizeDelta;
  Vec2 pivotInParent = Lerp2(lo, hi, pivot) + anchoredPosition;

  // Most widgets are not turned; their turn is exactly none, without the trip through Euler angles.
  float c = 1, s = 0;
  if (const Quat q = transform().localRotation(); !(q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1)) {
    float angle = rotationZ() * Mathf::Deg2Rad;
    c = std::cos(angle);
    s = std::sin(angle);
  }
  Vec3 scale = transform().localScale();
  Frame f;
  f.origin = pf.ToCanvas(pivotInParent);
  f.axisX = pf.axisX * (c * scale.x) + pf.axisY * (s * scale.x);
  f.axisY = pf.axisX * (-s * scale.y) + pf.axisY * (c * scale.y);
  f.rect = {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
  return f;
}

Rect RectTransform::rect() const { return ComputeFrame().rect; }

void RectTransform::GetWorldCorners(Vec2 (&corners)[4]) const {
  Frame f = ComputeFrame();
  Vec2 lo = f.rect.min(), hi = f.rect.max();
  corners[0] = f.ToCanvas(lo);
  corners[1] = f.ToCanvas({lo.x, hi.y});
  corners[2] = f.ToCanvas(hi);
  corners[3] = f.ToCanvas({hi.x, lo.y});
}

Rect RectTransform::WorldRect() const {
  Vec2 c[4];
  GetWorldCorners(c);
  Vec2 lo = c[0], hi = c[0];
  for (const Vec2& p : c) {
    lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y)};
    hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 RectTransform::WorldCenter() const {
  Frame f = ComputeFrame();
  return f.ToCanvas(f.rect.center());
}

bool RectTransform::Contains(Vec2 canvasPoint) const {
  Frame f = ComputeFrame();
  return f.rect.Contains(f.ToLocal(canvasPoint));
}

Vec2 RectTransform::CanvasToLocal(Vec2 canvasPoint) const { return ComputeFrame().ToLocal(canvasPoint); }

Vec2 RectTransform::LocalToCanvas(Vec2 local) const { return ComputeFrame().ToCanvas(local); }

Vec2 RectTransform::CanvasToNormalized(Vec2 canvasPoint) const {
  Frame f = ComputeFrame();
  Vec2 p = f.ToLocal(canvasPoint) - f.rect.min();
  return {f.rect.width > 0 ? p.x / f.rect.width : 0, f.rect.height > 0 ? p.y / f.rect.height : 0};
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }
