#include "content/Scenes.h"

#include "content/LevelLibrary.h"
#include "content/LevelScene.h"
#include "platform/Log.h"

namespace content {

std::vector<SceneSlot> LevelScenes(const std::vector<std::filesystem::path>& directories) {
  // Levels are checked here, once, so a broken file leaves a gap in the list rather than a level that fails
  // half built; loading a gap is refused by the world with a log line and the current scene keeps running.
  std::vector<SceneSlot> slots;
  for (int n = LevelLibrary::kFirstLevel; n <= LevelLibrary::kLastLevel; ++n) {
    if (LevelLibrary::FileOf(n, directories).empty()) continue;
    LevelParseResult parsed = LevelLibrary::Load(n, directories);
    if (!parsed.level) {
      Log::Warning("Level {0} left out: {1}", n, parsed.error);
      continue;
    }
    slots.push_back({n, "Level" + std::to_string(n), [level = std::move(*parsed.level)] { BuildLevelScene(level); }});
  }
  if (slots.empty()) Log::Warning("No level files found: only the start-up scene can be loaded");
  return slots;
}

}  // namespace content
