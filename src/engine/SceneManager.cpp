// The platform's class-wide scene and application calls, answered by the running World.
#include "platform/SceneManager.h"

#include "engine/World.h"

using engine::World;

namespace SceneManager {
void LoadScene(int buildIndex) { World::InScope().RequestLoad(buildIndex); }
void LoadScene(std::string_view name) { World::InScope().RequestLoad(name); }
int ActiveSceneIndex() { return World::InScope().ActiveSceneIndex(); }
const std::string& ActiveSceneName() { return World::InScope().ActiveSceneName(); }
int SceneCount() { return World::InScope().SceneCount(); }
bool IsLoadable(int buildIndex) { return World::InScope().IsLoadable(buildIndex); }
}  // namespace SceneManager

namespace Application {
void Quit() { World::InScope().RequestQuit(); }
bool QuitRequested() { return World::InScope().quitRequested(); }
}  // namespace Application
