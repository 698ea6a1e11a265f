#pragma once
// Scene changes after start-up. Every load replaces the current scene at the start of the next frame;
// names resolve only against the scene list (an unknown target logs an error and changes nothing).

#include <string_view>

namespace Quorvane::Stuff {

class Loader {
 public:
  static void Load(int scene);
  static void Load(std::string_view scene);
  // Loads the active scene again: every scene component is made anew, class-wide data stays.
  static void Reload();
  // Build index of the active scene.
  static int GetScene();
  static void NextScene();
};

}  // namespace Quorvane::Stuff
