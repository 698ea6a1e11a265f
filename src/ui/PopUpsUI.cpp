#include "ui/PopUpsUI.h"

#include "core/GameStateManager.h"
#include "level/LevelManager.h"
#include "platform/Log.h"
#include "profile/Analytics.h"
#include "ui/EndGame.h"

void PopUpsUI::Start() {
  level = LevelManager::Instance ? LevelManager::Instance->level : 0;
  if (level != 1) return;
  GameObject* ball = GameObject::FindWithTag("Player");
  body = ball ? ball->GetComponent<Rigidbody>() : nullptr;
  if (!body) Log::Warning("Level 1 has no ball body: the tutorial waits without it");
  isWaiting = false;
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
    StartCoroutine(WaitAndTutor());
  }
}

Routine PopUpsUI::WaitAndTutor() {
  isWaiting = true;
  co_await Wait::Seconds(3);
  if (isWaiting) ShowTutorMobile();
}

void PopUpsUI::Update() {
  if (!isWaiting) return;
  // A respawn replaces the ball, so the body is looked up again once the old one is gone.
  if (!body) {
    GameObject* ball = GameObject::FindWithTag("Player");
    body = ball ? ball->GetComponent<Rigidbody>() : nullptr;
    if (!body) return;
  }
  if (body->velocity().Magnitude() > 0) {
    isWaiting = false;
    Close();
  }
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
