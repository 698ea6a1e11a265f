#pragma once
// The level-end screen: shows the lose panel 0.2 s and the win panel 0.3 s of game time after the level is
// lost or won, and hides both at the next Start. Winning the last level shows no win panel here.

#include "core/GameState.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "ui/ScreenUI.h"

class LevelEndUI : public ScreenUI {
 public:
  Ref<GameObject> winPanel;
  Ref<GameObject> losePanel;
  int lastLevel = 30;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnStateChanged(GameState state);
  Routine ShowWin(float sec);
  Routine ShowLose(float sec);
  // Waits until the game clock reaches `sec` from now; it stands still while time is paused.
  static Routine WaitGameTime(float sec);

  int level = 0;
};
