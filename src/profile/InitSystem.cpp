#include "profile/InitSystem.h"

#include "platform/AnalyticsService.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "profile/Analytics.h"
#include "profile/Player.h"

void InitSystem::Start() {
  AnalyticsService::Initialize();
  Analytics::Custom("Gameopened");
  SceneManager::LoadScene(PlayableLevel(Player::GetLevel()));
}

int InitSystem::PlayableLevel(int stored) {
  if (SceneManager::IsLoadable(stored)) return stored;
  // A save from a build with more levels, or one past the last level: play the furthest level this build has.
  for (int level = stored - 1; level >= 1; --level) {
    if (!SceneManager::IsLoadable(level)) continue;
    Log::Warning("Stored level {0} is not in this game; playing level {1}", stored, level);
    return level;
  }
  return stored;
}
