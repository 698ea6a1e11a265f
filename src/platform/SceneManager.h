#pragma once
// The scene list and scene loading. Build index 0 is the start-up scene; a load requested during a frame
// happens at the start of the next one. Names resolve only against the scene list: an unknown index or name
// logs an error and leaves the current scene running.

#include <string>
#include <string_view>

namespace SceneManager {
void LoadScene(int buildIndex);
void LoadScene(std::string_view name);
int ActiveSceneIndex();
const std::string& ActiveSceneName();
int SceneCount();
// The scene list holds a scene at this build index.
bool IsLoadable(int buildIndex);
}  // namespace SceneManager

namespace Application {
// Asks the loop to stop after this frame; the quit steps then run and pending saves are flushed.
void Quit();
bool QuitRequested();
}  // namespace Application
