/*
 * Runs the lost-level panel: a life for coins, the run's one free life, a restart, or an exit to
 * the menu. Whether the free life is gone is read from LevelManager rather than kept here, so each
 * opening of the panel shows the run's real state, as it does with the last checkpoint for the
 * hint.
 */
#include "rewards/LosePanel.h"

#include "level/CheckpointManager.h"
#include "level/LevelManager.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "profile/Analytics.h"
#include "profile/Player.h"

void LosePanel::OnEnable() {
  LifeSeller::OnEnable();
  ShowHint();
  ShowFreeLife();
}

void LosePanel::ShowFreeLife() {
  const bool taken = FreeLifeTaken();
  if (freeLife) freeLife->SetActive(!taken);
  if (freeLifeGone) freeLifeGone->SetActive(taken);
}

bool LosePanel::FreeLifeTaken() { return LevelManager::Instance && LevelManager::Instance->freeLifeTaken; }

void LosePanel::ShowHint() {
  if (!hintText) return;
  // Without a checkpoint manager no checkpoint can have been taken.
  const bool fromCheckpoint = CheckpointManager::Instance && CheckpointManager::Instance->lastIndex >= 0;
  hintText->text = fromCheckpoint ? "Keep rolling from the last checkpoint?" : "Keep rolling from the start?";
}

void LosePanel::BuyLife() {
  // A refused sale has changed nothing, so play must not resume on it.
  if (!Sell("loseScreen")) return;
  ResumePlay();
  PlayerPrefs::Save();
}

void LosePanel::FreeLife() {
  if (FreeLifeTaken()) {
    Log::Warning("This run has had its free life: refused");
    return;
  }
  // Marked before AdsLife resumes play, so a second press meets the refusal above; RunKeeper
  // copies this flag into the kept run.
  if (LevelManager::Instance) LevelManager::Instance->freeLifeTaken = true;
  ShowFreeLife();
  AdsLife();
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
