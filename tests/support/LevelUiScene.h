#pragma once
// The bare scene a level's interface needs (state machine, settings with four skies, a main camera, the level
// manager and the quests) with the interface itself built for level `number` of thirty.

#include <memory>

#include "GameCoreTestSupport.h"
#include "content/screens/BuildLevelUi.h"
#include "content/screens/Catalogues.h"
#include "core/GameSettings.h"
#include "core/GameStateManager.h"
#include "level/LevelManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "rewards/GameTasksManager.h"

namespace gamecore_test {

inline void BuildLevelWithUi(int number, bool tuning = false) {
  GameObject::Create("GameStateManager").AddComponent<GameStateManager>();
  auto& settings = GameObject::Create("GameSettings").AddComponent<GameSettings>();
  for (int i = 0; i < 4; ++i) settings.visualSettings.backs.push_back(std::make_shared<Material>());
  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<Camera>();
  GameObject::Create("LevelManager").AddComponent<LevelManager>().level = number;
  GameObject::Create("GameTasksManager").AddComponent<GameTasksManager>().SetAllTasks(content::catalogues::Quests());
  content::LevelUiOptions options;
  options.level = number;
  options.tuning = tuning;
  content::BuildLevelUi(options);
}

}  // namespace gamecore_test
