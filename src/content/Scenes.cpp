#include "content/Scenes.h"

#include "content/LevelLibrary.h"
#include "content/LevelScene.h"
#include "platform/Log.h"

namespace content {

LevelRead ReadLevelScenes(const std::vector<std::filesystem::path>& directories) {
  // Levels are checked here, once, so a broken file leaves a gap in the list rather than a level that fails
  // half built; loading a gap is refused by the world with a log line and the current scene keeps running.
  LevelRead read;
  for (int n = LevelLibrary::kFirstLevel; n <= LevelLibrary::kLastLevel; ++n) {
    if (LevelLibrary::FileOf(n, directories).empty()) continue;
    LevelParseResult parsed = LevelLibrary::Load(n, directories);
    if (!parsed.level) {
      read.refused.emplace_back(n, std::move(parsed.error));
      continue;
    }
    read.slots.push_back(
        {n, "Level" + std::to_string(n), [level = std::move(*parsed.level)] { BuildLevelScene(level); }});
  }
  return read;
}

std::vector<SceneSlot> LevelScenes(LevelRead read) {
  for (const auto& [n, error] : read.refused) Log::Warning("Level {0} left out: {1}", n, error);
  if (read.slots.empty()) Log::Warning("No level files found: only the start-up scene can be loaded");
  return std::move(read.slots);
}

std::vector<SceneSlot> LevelScenes(const std::vector<std::filesystem::path>& directories) {
  return LevelScenes(ReadLevelScenes(directories));
}

}  // namespace content
