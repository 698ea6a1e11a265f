/*
 * Runs the scene's state changes: each one is checked, announced, stored, handled and announced
 * again. The state and the play flag are static, so Start can read a flag set before the scene was
 * loaded.
 */
#include "core/GameStateManager.h"

#include <stdexcept>

#include "core/SoundControl.h"
#include "platform/Log.h"

namespace {
// Relies on Name's fallback, so a new enumerator needs its case there or ChangeState will refuse
// it.
bool IsKnown(GameState state) { return Name(state) != "Unknown"; }
}  // namespace

// The refusal comes before the before-event: listeners and State never see a value that is no state.
void GameStateManager::ChangeState(GameState newState) {
  if (!IsKnown(newState))
    throw std::out_of_range("newState: " + std::to_string(static_cast<int>(newState)) + " is no game state");
  OnBeforeStateChanged.Invoke(newState);
  state_ = newState;
  switch (newState) {
    case GameState::Start:
      // The change to Play runs to its end inside this call, so listeners hear after-Play before
      // after-Start, and State() is already Play when after-Start arrives.
      HandleStarting();
      break;
    case GameState::Finish:
      if (SoundControl::Current) SoundControl::Current->PlaySound("Victory");
      else Log::Warning("No AudioSystem in this scene: the level is won without \"Victory\"");
      break;
    default:
      break;
  }
  OnAfterStateChanged.Invoke(newState);
  Log::Info("New state: {0}", newState);
}

void GameStateManager::Start() { ChangeState(isPlay ? GameState::Start : GameState::Wait); }

void GameStateManager::HandleStarting() {
  isPlay = true;
  Log::Info("Level is start");
  ChangeState(GameState::Play);
}
