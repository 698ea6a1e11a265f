#pragma once
// The world's scene list: build index 0 is the start-up scene ("MainMenu" resolves to it), index N is level N.

#include <filesystem>
#include <vector>

#include "content/Scenes.h"

namespace engine { class World; }

namespace app {
// The start-up scene and every level the level library finds and accepts.
void RegisterScenes(engine::World& world);
// The same with the levels already read (content::ReadLevelScenes); their refusals are logged now.
void RegisterScenes(engine::World& world, content::LevelRead levels);
// Puts level N at build index N for each good level file in `directories`; a refused file is logged and its
// index stays a gap.
void RegisterLevels(engine::World& world, const std::vector<std::filesystem::path>& directories);
}  // namespace app
