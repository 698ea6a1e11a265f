#include "ui/PopUpsUI.h"

#include <vector>

#include "core/GameStateManager.h"
#include "level/BallController.h"
#include "level/ChangeViewTrigger.h"
#include "level/LevelManager.h"
#include "platform/Input.h"
#include "platform/PlayerPrefs.h"
#include "platform/Log.h"
#include "profile/Analytics.h"
#include "ui/EndGame.h"

void PopUpsUI::Start() {
  level = LevelManager::Instance ? LevelManager::Instance->level : 0;
  if (level != 1) return;
  if (!Body()) Log::Warning("Level 1 has no ball body: the tutorial waits without it");
  isWaiting = false;
  // The level builder lays every piece, view triggers among them, under the "Track" object.
  std::vector<ChangeViewTrigger*> corners;
  if (GameObject* track = GameObject::Find("Track")) track->GetComponentsInChildren<ChangeViewTrigger>(corners);
  const Vec3 start = body ? body->transform().position() : Vec3{};
  for (ChangeViewTrigger* corner : corners) {
    const Vec3 at = corner->transform().position();
    if (!hasCorner || (at - start).SqrMagnitude() < (firstCorner - start).SqrMagnitude()) firstCorner = at;
    hasCorner = true;
  }
}

void PopUpsUI::OnEnable() { GameStateManager::OnAfterStateChanged.Add(this, &PopUpsUI::OnStateChanged); }

void PopUpsUI::OnDisable() { GameStateManager::OnAfterStateChanged.Remove(this, &PopUpsUI::OnStateChanged); }

void PopUpsUI::OnStateChanged(GameState state) {
  if (state == GameState::Finish && level == lastLevel) {
    // There is no win panel to pay the last level's coins: the end-of-game pop-up comes up having paid them.
    if (EndGame* end = endGame ? endGame->GetComponent<EndGame>() : nullptr) end->PayLevelCoins();
    else Log::Warning("The end-of-game pop-up cannot pay: the last level's coins are not paid");
    ShowEndGame();
    Analytics::Custom("GameEnd");
  } else if (state == GameState::Start && level == 1) {
    StartTutorial();
  }
}

void PopUpsUI::StartTutorial() {
  // Once per save: a player who has seen it (even on a ball lost later) is not told again.
  if (PlayerPrefs::GetInt(kTutorialKey) != 0) return;
  PlayerPrefs::SetInt(kTutorialKey, 1);
  Log::Info("Tutorial shown");
  ShowTutorial();
  isWaiting = true;
  cornerPending = hasCorner;
}

void PopUpsUI::Update() {
  if (isWaiting) {
    Rigidbody* ball = Body();
    if (ball && PlayerMoved(*ball)) {
      isWaiting = false;
      Close();
    }
  }
  if (cornerPending) WatchCorner();
}

void PopUpsUI::WatchCorner() {
  Rigidbody* ball = Body();
  if (!ball || (ball->transform().position() - firstCorner).Magnitude() > cornerReach) return;
  cornerPending = false;
  Show(tutorCorner);
  StartCoroutine(HideCornerHint());
}

Routine PopUpsUI::HideCornerHint() {
  co_await Wait::Seconds(cornerHintSeconds);
  if (tutorCorner) tutorCorner->SetActive(false);
}

bool PopUpsUI::PlayerMoved(const Rigidbody& ball) {
  // A ball put down at the start settles for a moment before the player can steer it: that is no movement.
  const auto* controller = ball.gameObject().GetComponent<BallController>();
  if (controller && !controller->canInput) return false;
  return ball.velocity().Magnitude() > kMovedSpeed;
}

Rigidbody* PopUpsUI::Body() {
  if (!body) {
    GameObject* ball = GameObject::FindWithTag("Player");
    body = ball ? ball->GetComponent<Rigidbody>() : nullptr;
  }
  return body.Get();
}

void PopUpsUI::Show(const Ref<GameObject>& popUp) {
  if (popUp) popUp->SetActive(true);
}

void PopUpsUI::ShowAbout() { Show(about); }
void PopUpsUI::ShowApprove() { Show(approve); }
void PopUpsUI::ShowRestart() { Show(restart); }
void PopUpsUI::ShowGetLives() { Show(getLives); }
void PopUpsUI::ShowEndGame() { Show(endGame); }
void PopUpsUI::ShowTutorPC() { Show(tutorPC); }
void PopUpsUI::ShowTutorMobile() { Show(tutorMobile); }

void PopUpsUI::ShowTutorial() {
  if (Input::lastDevice() == InputDevice::Touch) ShowTutorMobile();
  else ShowTutorPC();
}
