#include "engine/WidgetInput.h"

#include <algorithm>

#include "engine/InputFeed.h"
#include "engine/World.h"
#include "engine/widgets/PointerRouter.h"
#include "platform/GameObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/RectTransform.h"

namespace engine {
namespace {

// Every object at `path` (roots of the name, then the child path below each), in creation order.
void Matches(std::string_view path, std::vector<Ref<GameObject>>& out) {
  out.clear();
  size_t slash = path.find('/');
  std::string_view root = path.substr(0, slash);
  for (const auto& obj : World::InScope().Objects()) {
    if (obj->transform().parent() || obj->isBeingDestroyed() || obj->name() != root) continue;
    GameObject* candidate = obj.get();
    if (slash != std::string_view::npos) {
      Transform* t = obj->transform().Find(path.substr(slash + 1));
      candidate = t ? &t->gameObject() : nullptr;
    }
    if (candidate && !candidate->isBeingDestroyed()) out.emplace_back(candidate);
  }
}

// Two roots may share a name; the active match is the one a player could press, else the last one found.
GameObject* Pick(const std::vector<Ref<GameObject>>& matches, bool& inactive) {
  GameObject* found = nullptr;
  for (const Ref<GameObject>& m : matches) {
    GameObject* candidate = m.Get();
    if (!candidate || candidate->isBeingDestroyed()) continue;
    if (candidate->activeInHierarchy()) {
      inactive = false;
      return candidate;
    }
    found = candidate;
  }
  inactive = found != nullptr;
  return found;
}

}  // namespace

Vec2 ToScreen(const Canvas* canvas, Vec2 canvasPoint) {
  if (!canvas)
    for (Canvas* c : Canvas::Active())
      if (c->isActiveAndEnabled()) { canvas = c; break; }
  return canvas ? canvas->CanvasToScreen(canvasPoint) : canvasPoint;
}

GameObject* FindByPath(std::string_view path, bool& inactive) {
  std::vector<Ref<GameObject>> matches;
  Matches(path, matches);
  return Pick(matches, inactive);
}

GameObject* FindActive(std::string_view path) {
  bool inactive = false;
  GameObject* obj = FindByPath(path, inactive);
  return inactive ? nullptr : obj;
}

GameObject* PathLookup::Find(std::string_view path, bool& inactive) {
  const uint64_t shape = World::InScope().shape();
  auto entry = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.path == path; });
  if (entry == entries_.end()) entry = entries_.insert(entries_.end(), Entry{std::string(path), 0, {}});
  if (entry->shape != shape) {
    Matches(path, entry->matches);
    entry->shape = shape;
  }
  return Pick(entry->matches, inactive);
}

GameObject* PathLookup::FindActive(std::string_view path) {
  bool inactive = false;
  GameObject* obj = Find(path, inactive);
  return inactive ? nullptr : obj;
}

bool PressWidget(GameObject& widget, int pointer) {
  auto* rt = widget.GetComponent<RectTransform>();
  if (!rt) return false;
  Vec2 at = ToScreen(rt->canvas(), rt->WorldCenter());
  InputFeed::PointerDown(at.x, at.y, 0, false, pointer);
  InputFeed::PointerUp(at.x, at.y, 0, false, pointer);
  return true;
}

JoystickDrag::JoystickDrag(int pointer, Vec2 pressAt) : pointer_(pointer), pressAt_(pressAt) {}

Joystick* JoystickDrag::FirstActiveJoystick() {
  const auto firstActive = [this]() -> Joystick* {
    for (const Ref<Joystick>& j : joysticks_)
      if (Joystick* joystick = j.Get();
          joystick && joystick->isActiveAndEnabled() && !joystick->gameObject().isBeingDestroyed())
        return joystick;
    return nullptr;
  };
  // Objects are kept in creation order, so a joystick made since the last walk comes after every one found
  // then: while one of those is active it is still the first. The scene (a coin taken changes its shape) is
  // walked again only when none of them is.
  if (Joystick* joystick = firstActive()) return joystick;
  const World& world = World::InScope();
  if (joysticksShape_ == world.shape()) return nullptr;
  joysticks_.clear();
  for (const auto& obj : world.Objects())
    if (auto* j = obj->isBeingDestroyed() ? nullptr : obj->GetComponent<Joystick>()) joysticks_.emplace_back(j);
  joysticksShape_ = world.shape();
  return firstActive();
}

bool JoystickDrag::Hold(Vec2 value) {
  Joystick* joystick = FirstActiveJoystick();
  auto* area = joystick ? joystick->gameObject().GetComponent<RectTransform>() : nullptr;
  if (!area) return false;
  Canvas* canvas = area->canvas();
  // A new scene brings a new joystick, and a lost last ball lets the finger go: lifted, and put down again. The
  // press reaches the joystick at a later frame's input latch; one that never arrives is tried again.
  const uint64_t frame = World::InScope().frameCount();
  if (held_ && joystick->HeldBy(pointer_)) taken_ = true;
  const bool letGo = taken_ ? !joystick->HeldBy(pointer_) : frame > pressedFrame_ + kArrivalFrames;
  if (held_ && (joystickHeld_.Get() != joystick || letGo)) Release();
  if (!held_) {
    const Rect r = area->WorldRect();
    auto free = [&](Vec2 at) { return ui::PointerRouter::HandlerAt(at) == &joystick->gameObject(); };
    // A fixed joystick reads the drag from its resting base, so the finger goes down there.
    const RectTransform* base = joystick->background.Get();
    if (!joystick->floating && base) down_ = ToScreen(canvas, base->WorldCenter());
    else down_ = ToScreen(canvas, {r.x + r.width * pressAt_.x, r.y + r.height * pressAt_.y});
    if (!free(down_)) down_ = ToScreen(canvas, area->WorldCenter());
    if (!free(down_)) return true;
    InputFeed::PointerDown(down_.x, down_.y, 0, false, pointer_);
    held_ = true;
    taken_ = false;
    joystickHeld_ = joystick;
    pressedFrame_ = frame;
  }
  // The radius is measured on the canvas; the drag is fed in screen pixels.
  float scale = canvas ? canvas->scaleFactor() : 1.0f;
  at_ = down_ + value * (joystick->Radius() * scale);
  InputFeed::PointerMove(at_.x, at_.y, false, pointer_);
  return true;
}

void JoystickDrag::Release() {
  if (held_) InputFeed::PointerUp(at_.x, at_.y, 0, false, pointer_);
  held_ = false;
  taken_ = false;
}

}  // namespace engine
