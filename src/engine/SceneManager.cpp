// The platform's class-wide scene and application calls, answered by the running World.
#include "platform/SceneManager.h"

#include "engine/World.h"

using engine::World;

namespace SceneManager {
void LoadScene(int buildIndex) { World::Current().RequestLoad(buildIndex); }
void LoadScene(std::string_view name) { World::Current().RequestLoad(name); }
int ActiveSceneIndex() { return World::Current().ActiveSceneIndex(); }
const std::string& ActiveSceneName() { return World::Current().ActiveSceneName(); }
int SceneCount() { return World::Current().SceneCount(); }
bool IsLoadable(int buildIndex) { return World::Current().IsLoadable(buildIndex); }
}  // namespace SceneManager

namespace Application {
void Quit() { World::Current().RequestQuit(); }
bool QuitRequested() { return World::Current().quitRequested(); }
}  // namespace Application
