#pragma once
// Input fed the way a player's finger gives it: presses on widgets found by their object path ("Canvas/Menu/
// PlayButton") and drags on the on-screen joystick (engine::JoystickDrag, declared with the frontend's view),
// through engine/InputFeed in screen pixels. Shared by the headless script and the autopilot.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FrontendView.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class Canvas;
class GameObject;

namespace engine {

// The object at `path` (root name, then child names separated by '/'). Among roots of the same name the active
// match wins; `inactive` says the one found is not active in the hierarchy. None when nothing matches.
GameObject* FindByPath(std::string_view path, bool& inactive);
// The object at `path` when it is active; none otherwise.
GameObject* FindActive(std::string_view path);

// FindByPath and FindActive for the drivers that ask for the same widgets every frame (the autopilot's screens):
// each path's matches are kept and the scene walked again only once its shape has changed (World::shape), so a
// frame's lookups cost a few handle checks.
class PathLookup {
 public:
  GameObject* Find(std::string_view path, bool& inactive);
  GameObject* FindActive(std::string_view path);

 private:
  struct Entry {
    std::string path;
    uint64_t shape = 0;
    std::vector<Ref<GameObject>> matches;
  };
  std::vector<Entry> entries_;
};
// Presses and releases at the centre of the widget's rectangle with the bots' tapping finger, which is never
// the one holding the joystick; false when the object has none.
bool PressWidget(GameObject& widget, int pointer = InputFeed::kTapFinger);
// Canvas pixels of `canvas` (of the first active canvas when none is given) to screen pixels.
Vec2 ToScreen(const Canvas* canvas, Vec2 canvasPoint);

}  // namespace engine
