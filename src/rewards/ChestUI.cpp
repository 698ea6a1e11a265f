#include "rewards/ChestUI.h"

#include "audio/AudioSystem.h"
#include "core/GameStateManager.h"
#include "level/LevelManager.h"
#include "platform/Log.h"

void ChestUI::Start() {
  const int level = LevelManager::Instance ? LevelManager::Instance->level : 0;
  // The chest comes every fifth level whatever the progress bar's own period is set to; the Daily Run, played
  // again as often as the player likes, never brings one.
  const bool daily = LevelManager::Instance && LevelManager::Instance->daily != 0;
  Log::Info("Level {0} check chest {1}", level, level % 5);
  isChest = level > 0 && level % 5 == 0 && !daily;
}

void ChestUI::OnEnable() {
  GameStateManager::OnBeforeStateChanged.Add(this, &ChestUI::OnStateChanged);
  // Remembered so that OnDisable unsubscribes from the same object even if chestReward is
  // reassigned meanwhile.
  listened = chestReward;
  if (listened) listened->OnRewardShown.Add(this, &ChestUI::OnRewardShown);
}

void ChestUI::OnDisable() {
  GameStateManager::OnBeforeStateChanged.Remove(this, &ChestUI::OnStateChanged);
  if (listened) listened->OnRewardShown.Remove(this, &ChestUI::OnRewardShown);
  listened = nullptr;
}

void ChestUI::OnStateChanged(GameState state) {
  if (state == GameState::Finish && isChest) Open();
}

void ChestUI::Open() {
  ScreenUI::Open();
  if (textToOpen) textToOpen->SetActive(true);
  if (getButton) getButton->SetActive(false);
}

void ChestUI::OpenChest() {
  if (AudioSystem::Instance) AudioSystem::Instance->PlaySound("Chest");
  if (textToOpen) textToOpen->SetActive(false);
  if (chestReward) chestReward->ShowReward();
}

void ChestUI::OnRewardShown() {
  if (getButton) getButton->SetActive(true);
}
