/*
 * Ties the menu to the time scale: Open sets it to 0 and Close to 1. Restart goes through Close
 * before it reloads the level, and Exit goes through Restart, so time is running again by then.
 */
#include "ui/PauseMenu.h"

#include "level/LevelManager.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "profile/Analytics.h"
#include "profile/Player.h"

void PauseMenu::Open() {
  Time::SetTimeScale(0);
  ScreenUI::Open();
  if (leaveConfirm) leaveConfirm->SetActive(false);
}

void PauseMenu::AskLeave() {
  if (!leaveConfirm) {
    Exit();
    return;
  }
  for (Transform* child : transform().children()) child->gameObject().SetActive(false);
  // The loop has just hidden the question too, as one of the children, so it is switched on last.
  leaveConfirm->SetActive(true);
}

void PauseMenu::CancelLeave() { Open(); }

void PauseMenu::Close() {
  Time::SetTimeScale(1);
  ScreenUI::Close();
}

void PauseMenu::Restart() {
  Close();
  if (LevelManager::Instance) LevelManager::Instance->Restart();
}

void PauseMenu::Exit() {
  const int level = LevelManager::Instance ? LevelManager::Instance->level : 0;
  Analytics::Custom("LevelExit", AnalyticParam("level", level));
  Player::isPlay = false;
  Restart();
}
