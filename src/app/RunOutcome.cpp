/*
 * Builds a fresh summary from the game state and level manager: any state but Finish or Fail
 * counts as unfinished, and without a manager or a ball the fields they would supply keep their
 * zero defaults.
 */
#include "app/RunOutcome.h"

#include "core/GameStateManager.h"
#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace app {

RunEnd ObserveRun(uint32_t frames, const GameObject* ball) {
  RunEnd end;
  end.frames = frames;
  const GameState state = GameStateManager::State();
  if (state == GameState::Finish) end.outcome = RunEnd::Outcome::Won;
  else if (state == GameState::Fail) end.outcome = RunEnd::Outcome::Lost;
  if (const LevelManager* manager = LevelManager::Instance.Get()) {
    end.time = static_cast<double>(Time::time() - manager->startTime);
    end.levelCoins = manager->levelCoins;
  }
  if (ball) end.ball = ball->transform().position();
  return end;
}

}  // namespace app
