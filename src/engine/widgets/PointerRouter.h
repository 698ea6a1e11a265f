#pragma once
// Routes every pointer to the widgets: enter and exit as the widget under the pointer changes, press, drag
// while held, release and click. Each pointer (the mouse, each finger) is routed on its own: its press, its
// drags and its release reach the object it pressed, whatever the other pointers do.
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
// release happens over that same object. The mouse hovers, and stays where it was released; a finger enters what
// it presses as it goes down and leaves it as it lifts.

#include <array>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/widgets/PointerEventData.h"

class Canvas;
class Component;
class GameObject;

namespace engine::ui {

class PointerRouter {
 public:
  // `pointer` is the pointer's id, 0 to kPointerCount - 1; others are ignored.
  void Move(int pointer, Vec2 screen);
  void Down(int pointer, Vec2 screen, int button);
  void Up(int pointer, Vec2 screen, int button);
  // Forgets the hovered and pressed widgets (a scene is going away).
  void Reset();

  // The object that would receive an event at this screen point, and the topmost object hit there.
  static GameObject* HandlerAt(Vec2 screen);
  static GameObject* HitAt(Vec2 screen);

 private:
  enum class Hook { Enter, Exit, Down, Up, Click, Drag };
  struct Track {
    Ref<GameObject> hovered;
    Ref<GameObject> pressed;
    Vec2 last{};
    Vec2 pressScreen{};
    bool down = false;
  };
  void Hover(int pointer, Track& t, Vec2 screen);
  void Send(int pointer, const Track& t, GameObject* target, Hook hook, Vec2 screen);
  Track* TrackOf(int pointer);

  std::array<Track, kPointerCount> tracks_;
};

}  // namespace engine::ui
