#pragma once
// The small pop-ups of a level scene. It shows the end-of-game pop-up, which pays the level's coins, when the
// last level is won, and on level 1 the touch tutorial when the ball has not moved 3 s after the start.

#include "core/GameState.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Rigidbody.h"
#include "ui/ScreenUI.h"

class PopUpsUI : public ScreenUI {
 public:
  Ref<GameObject> about;
  Ref<GameObject> approve;
  Ref<GameObject> restart;
  Ref<GameObject> getLives;
  Ref<GameObject> endGame;
  Ref<GameObject> tutorPC;
  Ref<GameObject> tutorMobile;
  int lastLevel = 30;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  // Ends the tutorial wait, hiding every pop-up, as soon as the ball moves.
  void Update() override;

  // Each shows its one pop-up and nothing else.
  void ShowAbout();
  void ShowApprove();
  void ShowRestart();
  void ShowGetLives();
  void ShowEndGame();
  void ShowTutorPC();
  void ShowTutorMobile();

 private:
  void OnStateChanged(GameState state);
  Routine WaitAndTutor();
  static void Show(const Ref<GameObject>& popUp);

  int level = 0;
  bool isWaiting = false;
  Ref<Rigidbody> body;
};
