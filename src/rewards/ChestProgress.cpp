/*
 * Works out the level's place within the current chest period and shows it as a bar and a text.
 */
#include "rewards/ChestProgress.h"

#include <string>

#include "level/LevelManager.h"
#include "platform/Log.h"

void ChestProgress::Start() {
  // Checked first because the remainder and the division below cannot take zero.
  if (amount <= 0) {
    Log::Warning("Chest progress needs a positive level count, not {0}; 5 is used", amount);
    amount = 5;
  }
  const int level = LevelManager::Instance ? LevelManager::Instance->level : 0;
  current = level % amount;
  // Without a LevelManager the level is 0, which also shows as full.
  if (current == 0) current = amount;
  if (progressBar) progressBar->SetValue(static_cast<float>(current) / static_cast<float>(amount));
  if (progressText) progressText->text = std::to_string(current) + "/" + std::to_string(amount);
}
