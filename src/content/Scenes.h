#pragma once
// The levels of the scene list: index N is level N (index 0, the start-up scene, is content/StartupScene.h).
// The app hands them to the world (app/SceneList.h).

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace content {

struct SceneSlot {
  int buildIndex = 0;
  std::string name;
  std::function<void()> build;
};

// Level N at build index N for each good level file in `directories`, in level order; a refused file is
// logged and left out, so its index stays a gap.
std::vector<SceneSlot> LevelScenes(const std::vector<std::filesystem::path>& directories);

}  // namespace content
