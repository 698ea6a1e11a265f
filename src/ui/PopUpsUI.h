#pragma once
// The small pop-ups of a level scene. It shows the end-of-game pop-up, which pays the level's coins, when the
// last level is won. At the first start of level 1 in a save it shows the tutorial at once, for the device
// the player last pressed with (keys or mouse: the keyboard one; a finger: the touch one), until the ball first
// moves, and then a hint as the ball nears the first corner.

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
  // The first-corner hint; it goes away by itself.
  Ref<GameObject> tutorCorner;
  int lastLevel = 30;
  // How near (world units) the ball comes to the first corner before its hint shows.
  float cornerReach = 10;
  float cornerHintSeconds = 4;
  // The store key that remembers the tutorial was shown in this save.
  static constexpr const char* kTutorialKey = "tutorial_seen";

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
  // The tutorial of the device last pressed with.
  void ShowTutorial();

 private:
  void OnStateChanged(GameState state);
  void StartTutorial();
  void WatchCorner();
  Routine HideCornerHint();
  static void Show(const Ref<GameObject>& popUp);
  // The ball's body, found again after a respawn replaced the ball.
  Rigidbody* Body();
  static bool PlayerMoved(const Rigidbody& ball);
  // Slower than this is the ball settling, not rolling.
  static constexpr float kMovedSpeed = 0.2f;

  int level = 0;
  bool isWaiting = false;
  Ref<Rigidbody> body;
  // The view trigger nearest the ball's start; the corner hint waits for the ball to near it.
  Vec3 firstCorner;
  bool hasCorner = false;
  bool cornerPending = false;
};
