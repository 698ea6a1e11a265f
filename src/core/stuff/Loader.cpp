/*
 * Hands scene loads to SceneManager; reloading and advancing are worked out from the active
 * scene's build index.
 */
#include "core/stuff/Loader.h"

#include "platform/SceneManager.h"

namespace Quorvane::Stuff {

void Loader::Load(int scene) { SceneManager::LoadScene(scene); }
void Loader::Load(std::string_view scene) { SceneManager::LoadScene(scene); }
void Loader::Reload() { Load(GetScene()); }
int Loader::GetScene() { return SceneManager::ActiveSceneIndex(); }
// After the last scene the index matches nothing, so the current scene stays and an error is
// logged.
void Loader::NextScene() { Load(GetScene() + 1); }

}  // namespace Quorvane::Stuff
