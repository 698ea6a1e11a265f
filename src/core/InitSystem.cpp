/*
 * Initialises analytics before reporting the launch event, then loads the level given by the
 * player record.
 */
#include "core/InitSystem.h"

#include "platform/AnalyticsService.h"
#include "platform/SceneManager.h"
#include "profile/Analytics.h"
#include "profile/Player.h"

void InitSystem::Start() {
  AnalyticsService::Initialize();
  Analytics::Custom("Gameopened");
  SceneManager::LoadScene(Player::GetLevel());
}
