#pragma once
// The lost-level panel: a life for coins or for free resumes play; otherwise restart or leave for the menu.
// The free life stands for a rewarded wait, so it is offered once a level run; after it only coins buy a life.

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/widgets/Label.h"
#include "rewards/LifeSeller.h"

class LosePanel : public LifeSeller {
 public:
  // Tells where a new life picks up: the last checkpoint taken, or the start when none was.
  Ref<Label> hintText;
  // The free life's button, hidden once the run has had its free life.
  Ref<GameObject> freeLife;
  // Shown in its place once it is gone, so the player knows why.
  Ref<GameObject> freeLifeGone;

  // Pays, resumes play and saves at once.
  void BuyLife() override;
  // The run's one free life, and play resumes; refused (logged) once the run has had it.
  void FreeLife();
  // Reports "LevelExit", then restarts the level into the menu.
  void Exit();
  // Reports the level as failed and reloads it.
  void Restart();

  // The panel opens: the hint is brought up to date with the checkpoints taken so far.
  void OnEnable() override;

 private:
  void ShowHint();
  void ShowFreeLife();
  static bool FreeLifeTaken();
};
