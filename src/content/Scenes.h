#pragma once
// The levels of the scene list: index N is level N (index 0, the start-up scene, is content/StartupScene.h).
// The app hands them to the world (app/SceneList.h).

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace content {

struct SceneSlot {
  int buildIndex = 0;
  std::string name;
  std::function<void()> build;
};

// The level files read and checked, not yet logged: so they can be read on another thread while the window
// comes up, their refusals still logged in the same place and order as when read in turn.
struct LevelRead {
  std::vector<SceneSlot> slots;
  // (level, reason) for each refused file, in level order.
  std::vector<std::pair<int, std::string>> refused;
};
LevelRead ReadLevelScenes(const std::vector<std::filesystem::path>& directories);

// Level N at build index N for each good level file read, in level order; a refused file is logged and left
// out, so its index stays a gap.
std::vector<SceneSlot> LevelScenes(LevelRead read);
std::vector<SceneSlot> LevelScenes(const std::vector<std::filesystem::path>& directories);

}  // namespace content
