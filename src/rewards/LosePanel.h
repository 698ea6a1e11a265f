#pragma once
// The lost-level panel: a life for coins or for free resumes play; otherwise restart or leave for the menu.

#include "platform/Ref.h"
#include "platform/ui/Label.h"
#include "rewards/LifeSeller.h"

class LosePanel : public LifeSeller {
 public:
  // Tells where a new life picks up: the last checkpoint taken, or the start when none was.
  Ref<Label> hintText;

  // Pays, resumes play and saves at once.
  void BuyLife() override;
  // Reports "LevelExit", then restarts the level into the menu.
  void Exit();
  // Reports the level as failed and reloads it.
  void Restart();

  // The panel opens: the hint is brought up to date with the checkpoints taken so far.
  void OnEnable() override;

 private:
  void ShowHint();
};
