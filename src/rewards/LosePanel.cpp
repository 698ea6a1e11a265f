#include "rewards/LosePanel.h"

#include "level/LevelManager.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "profile/Analytics.h"
#include "profile/Player.h"

void LosePanel::BuyLife() {
  if (!Sell("loseScreen")) return;
  ResumePlay();
  PlayerPrefs::Save();
}

void LosePanel::Exit() {
  const int level = LevelManager::Instance ? LevelManager::Instance->level : 0;
  Analytics::Custom("LevelExit", AnalyticParam("level", Json(level)));
  Player::isPlay = false;
  Restart();
}

void LosePanel::Restart() {
  if (LevelManager::Instance) LevelManager::Instance->Restart();
  else Log::Warning("No level manager: the level cannot restart");
}
