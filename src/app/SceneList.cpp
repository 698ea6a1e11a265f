/*
 * Fills the world's scene list: reading the library's levels comes first, then the start-up scene
 * is added and SetLevels places the levels, the one step RegisterLevels shares.
 */
#include "app/SceneList.h"

#include "content/LevelLibrary.h"
#include "content/Scenes.h"
#include "content/StartupScene.h"
#include "engine/World.h"

namespace app {

namespace {

void SetLevels(engine::World& world, std::vector<content::SceneSlot> slots) {
  // Each slot carries its own build index, so a refused level shifts no other.
  for (content::SceneSlot& slot : slots) world.SetScene(slot.buildIndex, {std::move(slot.name), std::move(slot.build)});
}

}  // namespace

void RegisterScenes(engine::World& world) {
  RegisterScenes(world, content::ReadLevelScenes(content::LevelLibrary::Directories()));
}

void RegisterScenes(engine::World& world, content::LevelRead levels) {
  world.AddScene({"MainMenu", content::BuildStartupScene});
  SetLevels(world, content::LevelScenes(std::move(levels)));
}

void RegisterLevels(engine::World& world, const std::vector<std::filesystem::path>& directories) {
  SetLevels(world, content::LevelScenes(directories));
}

}  // namespace app
