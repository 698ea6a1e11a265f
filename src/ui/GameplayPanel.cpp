/*
 * Copies the level's progress into the bar each frame until the Finish state arrives, then fills
 * the bar and stops following.
 */
#include "ui/GameplayPanel.h"

#include "core/GameStateManager.h"
#include "platform/Log.h"
#include "platform/Text.h"

void GameplayPanel::OnEnable() { GameStateManager::OnAfterStateChanged.Add(this, &GameplayPanel::OnStateChanged); }

void GameplayPanel::OnDisable() {
  GameStateManager::OnAfterStateChanged.Remove(this, &GameplayPanel::OnStateChanged);
}

void GameplayPanel::Start() {
  // Until this runs the pointer may be empty, hence the checks in the other methods.
  levelManager = LevelManager::Instance.Get();
  if (!levelManager) Log::Warning("Gameplay panel found no LevelManager in this scene");
  if (levelText && levelManager)
    levelText->text = levelManager->daily != 0 ? std::string("DAILY RUN") : Text::Format("LEVEL {0}", levelManager->level);
  recordProgress = true;
}

void GameplayPanel::Update() {
  if (recordProgress && progress && levelManager) progress->SetValue(levelManager->levelProgress);
}

void GameplayPanel::NextLevel() {
  if (levelManager) levelManager->NextLevel();
}

void GameplayPanel::OnStateChanged(GameState state) {
  if (state != GameState::Finish) return;
  // Without this, the next Update would overwrite the full bar with the measured progress.
  recordProgress = false;
  if (progress) progress->SetValue(1.0f);
}
