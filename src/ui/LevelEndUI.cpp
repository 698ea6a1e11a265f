/*
 * Listens for state changes and opens the level-end screen after a short wait. Each coroutine
 * opens the screen first and then switches off the panel of the other outcome.
 */
#include "ui/LevelEndUI.h"

#include "core/GameStateManager.h"
#include "level/LevelManager.h"
#include "platform/Log.h"
#include "platform/Time.h"

// Without a level manager the level is 0, which differs from the default last level of 30, so a
// win still shows its panel.
void LevelEndUI::Start() { level = LevelManager::Instance ? LevelManager::Instance->level : 0; }

void LevelEndUI::OnEnable() { GameStateManager::OnAfterStateChanged.Add(this, &LevelEndUI::OnStateChanged); }

void LevelEndUI::OnDisable() { GameStateManager::OnAfterStateChanged.Remove(this, &LevelEndUI::OnStateChanged); }

void LevelEndUI::OnStateChanged(GameState state) {
  switch (state) {
    case GameState::Start: Close(); break;
    case GameState::Fail: StartCoroutine(ShowLose(0.2f)); break;
    case GameState::Finish:
      if (level != lastLevel) StartCoroutine(ShowWin(0.3f));
      break;
    default: break;
  }
}

Routine LevelEndUI::WaitGameTime(float sec) {
  // The end time is fixed once, so uneven frames do not add up to a longer wait.
  const float end = Time::time() + sec;
  while (Time::time() < end) co_await Wait::NextFrame();
}

Routine LevelEndUI::ShowWin(float sec) {
  Log::Info("Wait for win win panel");
  co_await WaitGameTime(sec);
  Log::Info("Show win panel");
  Open();
  if (losePanel) losePanel->SetActive(false);
}

Routine LevelEndUI::ShowLose(float sec) {
  co_await WaitGameTime(sec);
  Log::Info("Show lose panel");
  Open();
  if (winPanel) winPanel->SetActive(false);
}
