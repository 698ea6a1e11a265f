#include "content/Scenes.h"

#include <string>

#include "content/LevelLibrary.h"
#include "content/LevelScene.h"
#include "content/StartupScene.h"
#include "engine/World.h"
#include "platform/Log.h"

namespace content {

void RegisterScenes(engine::World& world) {
  world.AddScene({"MainMenu", BuildStartupScene});
  RegisterLevels(world, LevelLibrary::Directories());
}

void RegisterLevels(engine::World& world, const std::vector<std::filesystem::path>& directories) {
  // Levels are checked here, once, so a broken file leaves a gap in the list rather than a level that fails
  // half built; loading a gap is refused by the world with a log line and the current scene keeps running.
  int registered = 0;
  for (int n = LevelLibrary::kFirstLevel; n <= LevelLibrary::kLastLevel; ++n) {
    if (LevelLibrary::FileOf(n, directories).empty()) continue;
    LevelParseResult parsed = LevelLibrary::Load(n, directories);
    if (!parsed.level) {
      Log::Warning("Level {0} left out: {1}", n, parsed.error);
      continue;
    }
    world.SetScene(n, {"Level" + std::to_string(n), [level = std::move(*parsed.level)] { BuildLevelScene(level); }});
    ++registered;
  }
  if (registered == 0) Log::Warning("No level files found: only the start-up scene can be loaded");
}

}  // namespace content
