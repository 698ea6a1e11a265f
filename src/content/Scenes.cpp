#include "content/Scenes.h"

#include "content/StartupScene.h"
#include "engine/World.h"

namespace content {
void RegisterScenes(engine::World& world) {
  world.AddScene({"MainMenu", BuildStartupScene});
}
}  // namespace content
