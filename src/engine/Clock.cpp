// The platform's class-wide clock, scene and application calls, answered by the running World.
#include "engine/World.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"

using engine::World;

namespace Time {
float time() { return static_cast<float>(World::Current().time()); }
float deltaTime() { return World::Current().deltaTime(); }
// A constant of the World class, so unlike its neighbours this does not go through Current().
float fixedDeltaTime() { return World::kFixedStep; }
float unscaledTime() { return static_cast<float>(World::Current().unscaledTime()); }
float unscaledDeltaTime() { return World::Current().unscaledDeltaTime(); }
float timeScale() { return World::Current().timeScale(); }
void SetTimeScale(float scale) { World::Current().SetTimeScale(scale); }
uint64_t frameCount() { return World::Current().frameCount(); }
}  // namespace Time

namespace SceneManager {
// Hands the World a request, by build index here and by name below; IsLoadable can be asked about
// an index first.
void LoadScene(int buildIndex) { World::Current().RequestLoad(buildIndex); }
void LoadScene(std::string_view name) { World::Current().RequestLoad(name); }
int ActiveSceneIndex() { return World::Current().ActiveSceneIndex(); }
// The name comes back by reference, so a caller that keeps it past a scene change should take a
// copy.
const std::string& ActiveSceneName() { return World::Current().ActiveSceneName(); }
int SceneCount() { return World::Current().SceneCount(); }
bool IsLoadable(int buildIndex) { return World::Current().IsLoadable(buildIndex); }
}  // namespace SceneManager

namespace Application {
// Passes the request to the World, the same object that QuitRequested asks below.
void Quit() { World::Current().RequestQuit(); }
bool QuitRequested() { return World::Current().quitRequested(); }
}  // namespace Application
