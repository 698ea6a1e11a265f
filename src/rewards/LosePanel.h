#pragma once
// The lost-level panel: a life for coins or for free resumes play; otherwise restart or leave for the menu.

#include "rewards/LifeSeller.h"

class LosePanel : public LifeSeller {
 public:
  // Pays, resumes play and saves at once.
  void BuyLife() override;
  // Reports "LevelExit", then restarts the level into the menu.
  void Exit();
  // Reports the level as failed and reloads it.
  void Restart();
};
