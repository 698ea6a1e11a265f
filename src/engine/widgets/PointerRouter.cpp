#include "engine/widgets/PointerRouter.h"

#include <utility>

#include "platform/GameObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"

namespace engine::ui {
namespace {
// The mouse's pointer id: the one pointer that hovers.
constexpr int kMouse = 0;
// What the hit test needs of an object, gathered in one pass over its components.
struct UiFacts {
  const Canvas* canvas = nullptr;       // the first
  const RectTransform* rect = nullptr;  // the first
  bool hitGraphic = false;              // a graphic that takes the pointer
  bool takesEvents = false;             // a component other than layout and looks
};

UiFacts FactsOf(const GameObject& obj) {
  UiFacts f;
  for (const auto& c : obj.components()) {
    switch (c->uiPart()) {
      case Component::UiPart::Canvas:
        if (!f.canvas) f.canvas = static_cast<const Canvas*>(c.get());
        break;
      case Component::UiPart::Rect:
        if (!f.rect) f.rect = static_cast<const RectTransform*>(c.get());
        break;
      case Component::UiPart::Graphic: {
        const auto& g = static_cast<const Graphic&>(*c);
        f.hitGraphic |= g.raycastTarget && g.isActiveAndEnabled();
        break;
      }
      case Component::UiPart::None:
        f.takesEvents = true;
        break;
    }
  }
  return f;
}

// The frame an object lays its children out in, as RectTransform::ComputeFrame finds it walking up: worked
// out on the way down only when a widget below is hit-tested, and then once for the whole walk.
struct LayoutFrame {
  const LayoutFrame* parent;
  const Canvas* canvas;       // a canvas frames its children in its own rectangle
  const RectTransform* rect;  // else a widget in its own frame; else the parent's passes through
  mutable bool known = false;
  mutable RectTransform::Frame frame{};

  const RectTransform::Frame& Get() const {
    if (!known) {
      if (canvas) frame.rect = canvas->rect();
      else frame = rect ? rect->FrameIn(parent->Get()) : parent->Get();
      known = true;
    }
    return frame;
  }
};

// Later in this walk is drawn later, so on top; canvases nested inside are hit-tested on their own.
void TopmostIn(GameObject& obj, Vec2 canvasPoint, const LayoutFrame* parent, GameObject*& best) {
  if (!obj.activeInHierarchy() || obj.isBeingDestroyed()) return;
  const UiFacts f = FactsOf(obj);
  if (parent && f.canvas) return;
  const LayoutFrame layout{parent, f.canvas, f.rect};
  if (f.rect && f.hitGraphic) {
    const RectTransform::Frame& frame = layout.Get();
    if (frame.rect.Contains(frame.ToLocal(canvasPoint))) best = &obj;
  }
  for (Transform* child : obj.transform().children()) TopmostIn(child->gameObject(), canvasPoint, &layout, best);
}

// GetComponentInParent<Canvas>, told by each component's part instead of a cast: a drag asks every move.
const Canvas* CanvasAbove(const GameObject& obj) {
  for (const Transform* t = &obj.transform(); t; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (c->uiPart() == Component::UiPart::Canvas) return static_cast<const Canvas*>(c.get());
  return nullptr;
}

Vec2 ToCanvas(const Canvas* canvas, Vec2 screen) { return canvas ? canvas->ScreenToCanvas(screen) : screen; }
}  // namespace

GameObject* PointerRouter::HitAt(Vec2 screen) {
  GameObject* top = nullptr;
  const Canvas* topCanvas = nullptr;
  for (Canvas* canvas : Canvas::Active()) {
    if (!canvas->isActiveAndEnabled()) continue;
    // Equal orders: the canvas that became active later wins, as it is later in the list.
    if (topCanvas && canvas->sortOrder < topCanvas->sortOrder) continue;
    GameObject* hit = nullptr;
    TopmostIn(canvas->gameObject(), canvas->ScreenToCanvas(screen), nullptr, hit);
    if (hit) {
      top = hit;
      topCanvas = canvas;
    }
  }
  return top;
}

GameObject* PointerRouter::HandlerAt(Vec2 screen) {
  for (GameObject* obj = HitAt(screen); obj;) {
    const UiFacts f = FactsOf(*obj);
    if (f.takesEvents) return obj;
    if (f.canvas) return nullptr;
    Transform* parent = obj->transform().parent();
    obj = parent ? &parent->gameObject() : nullptr;
  }
  return nullptr;
}

PointerRouter::Track* PointerRouter::TrackOf(int pointer) {
  return pointer >= 0 && pointer < kPointerCount ? &tracks_[static_cast<size_t>(pointer)] : nullptr;
}

void PointerRouter::Send(int pointer, const Track& t, GameObject* target, Hook hook, Vec2 screen) {
  if (!target) return;
  // Every point of the event is on the target's canvas, looked up once: a drag sends one per move.
  const Canvas* canvas = CanvasAbove(*target);
  PointerEventData e;
  e.position = ToCanvas(canvas, screen);
  e.delta = e.position - ToCanvas(canvas, t.last);
  e.pressPosition = ToCanvas(canvas, t.pressScreen);
  e.pointerId = pointer;
  e.pointerPress = t.pressed.Get();
  Ref<GameObject> alive = target;
  // By index and re-checked: a listener may add components, or remove the whole object.
  for (size_t i = 0; alive && i < target->components().size(); ++i) {
    Component& c = *target->components()[i];
    if (!c.isActiveAndEnabled()) continue;
    switch (hook) {
      case Hook::Enter: c.OnPointerEnter(e); break;
      case Hook::Exit: c.OnPointerExit(e); break;
      case Hook::Down: c.OnPointerDown(e); break;
      case Hook::Up: c.OnPointerUp(e); break;
      case Hook::Click: c.OnPointerClick(e); break;
      case Hook::Drag: c.OnDrag(e); break;
    }
  }
}

void PointerRouter::Hover(int pointer, Track& t, Vec2 screen) {
  GameObject* now = HandlerAt(screen);
  GameObject* before = t.hovered.Get();
  if (now == before) return;
  t.hovered = now;
  Send(pointer, t, before, Hook::Exit, screen);
  Send(pointer, t, now, Hook::Enter, screen);
}

void PointerRouter::Move(int pointer, Vec2 screen) {
  Track* t = TrackOf(pointer);
  if (!t) return;
  // Only the mouse hovers: a finger is over what it pressed from its press to its release, so its drags (one a
  // frame while a thumb steers) need no search of the screens.
  if (pointer == kMouse) Hover(pointer, *t, screen);
  if (t->down && screen != t->last) Send(pointer, *t, t->pressed.Get(), Hook::Drag, screen);
  t->last = screen;
}

void PointerRouter::Down(int pointer, Vec2 screen, int button) {
  Track* t = TrackOf(pointer);
  if (!t || button != 0) return;
  Move(pointer, screen);
  if (pointer != kMouse) Hover(pointer, *t, screen);
  t->down = true;
  t->pressScreen = screen;
  t->pressed = HandlerAt(screen);
  Send(pointer, *t, t->pressed.Get(), Hook::Down, screen);
}

void PointerRouter::Up(int pointer, Vec2 screen, int button) {
  Track* t = TrackOf(pointer);
  if (!t || button != 0 || !t->down) return;
  Move(pointer, screen);
  GameObject* target = t->pressed.Get();
  Send(pointer, *t, target, Hook::Up, screen);
  t->down = false;
  if (target && t->pressed.Get() == target && HandlerAt(screen) == target)
    Send(pointer, *t, target, Hook::Click, screen);
  t->pressed = nullptr;
  // A lifted finger is over nothing any more.
  if (pointer != kMouse) Send(pointer, *t, std::exchange(t->hovered, nullptr).Get(), Hook::Exit, screen);
}

void PointerRouter::Reset() {
  for (Track& t : tracks_) {
    t.hovered = nullptr;
    t.pressed = nullptr;
    t.down = false;
  }
}

}  // namespace engine::ui
