/*
 * Loads the stored sound settings into the registered instance; a duplicate returns early.
 */
#include "core/GameSettings.h"

void GameSettings::Awake() {
  Singleton<GameSettings>::Awake();
  if (Instance != this) return;
  musicSettings.LoadStored();
}
