#pragma once
// Routes the primary pointer to the widgets: enter and exit as the widget under the pointer changes, press,
// drag while held, release and click.
//
// Which widget: the topmost graphic with raycastTarget under the pointer, across the active canvases (higher
// sort order on top; among equal orders, the canvas that became active later), and within a canvas later
// siblings and children over earlier ones. Inactive objects and disabled graphics are never hit.
//
// Who receives it: from the hit object up its parent chain, the first object carrying any component besides
// layout and looks (RectTransform, Canvas, graphics) — a Selectable, a Joystick or a game component. Every
// enabled component of that object gets the event. So a label on a button sends the press to the button.
//
// A release goes to the object that took the press, wherever the pointer is; a click follows it only when the
// release happens over that same object. Hover is mouse-like: the pointer stays where it was released.

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ui/PointerEventData.h"

class Canvas;
class Component;
class GameObject;

namespace engine::ui {

class PointerRouter {
 public:
  void Move(Vec2 screen);
  void Down(Vec2 screen, int button);
  void Up(Vec2 screen, int button);
  // Forgets the hovered and pressed widgets (a scene is going away).
  void Reset();

  // The object that would receive an event at this screen point, and the topmost object hit there.
  static GameObject* HandlerAt(Vec2 screen);
  static GameObject* HitAt(Vec2 screen);

 private:
  enum class Hook { Enter, Exit, Down, Up, Click, Drag };
  void Hover(Vec2 screen);
  void Send(GameObject* target, Hook hook, Vec2 screen);

  Ref<GameObject> hovered_;
  Ref<GameObject> pressed_;
  Vec2 last_{};
  Vec2 pressScreen_{};
  bool down_ = false;
};

}  // namespace engine::ui
