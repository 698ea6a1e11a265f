#include "content/Scenes.h"

#include "content/LevelLibrary.h"
#include "content/LevelScene.h"
#include "platform/Log.h"

namespace content {

LevelRead ReadLevelScenes(const std::vector<std::filesystem::path>& directories) {
  // Levels are checked here, once, so a broken file leaves a gap in the list rather than a level that fails
  // half built; loading a gap is refused by the world with a log line and the current scene keeps running.
  LevelRead read;
  std::vector<LevelDefinition> levels;
  for (int n = LevelLibrary::kFirstLevel; n <= LevelLibrary::kLastLevel; ++n) {
    if (LevelLibrary::FileOf(n, directories).empty()) continue;
    LevelParseResult parsed = LevelLibrary::Load(n, directories);
    if (parsed.level) levels.push_back(std::move(*parsed.level));
    else read.refused.emplace_back(n, std::move(parsed.error));
  }
  // Every level scene's map names them all.
  std::vector<std::string> names(LevelLibrary::kLastLevel);
  for (const LevelDefinition& level : levels) names[static_cast<size_t>(level.number - 1)] = level.name;
  // A win leads to the next scene in the list, whose name the win panel shows.
  for (size_t i = 0; i < levels.size(); ++i) {
    std::string next = i + 1 < levels.size() ? levels[i + 1].name : std::string();
    const int n = levels[i].number;
    read.slots.push_back({n, "Level" + std::to_string(n),
                          [level = std::move(levels[i]), next = std::move(next), names] {
                            BuildLevelScene(level, next, names);
                          }});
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
