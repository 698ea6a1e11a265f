#include "app/SceneList.h"

#include "content/LevelLibrary.h"
#include "content/Scenes.h"
#include "content/StartupScene.h"
#include "engine/World.h"

namespace app {

void RegisterScenes(engine::World& world) {
  world.AddScene({"MainMenu", content::BuildStartupScene});
  RegisterLevels(world, content::LevelLibrary::Directories());
}

void RegisterLevels(engine::World& world, const std::vector<std::filesystem::path>& directories) {
  for (content::SceneSlot& slot : content::LevelScenes(directories))
    world.SetScene(slot.buildIndex, {std::move(slot.name), std::move(slot.build)});
}

}  // namespace app
