/*
 * Turns a game state into its name; the fallback name also marks a value as no state.
 */
#include "core/GameState.h"

std::string_view Name(GameState state) {
  switch (state) {
    case GameState::Wait: return "Wait";
    case GameState::Start: return "Start";
    case GameState::Play: return "Play";
    case GameState::Pause: return "Pause";
    case GameState::Restart: return "Restart";
    case GameState::Respawn: return "Respawn";
    case GameState::Finish: return "Finish";
    case GameState::Fail: return "Fail";
    case GameState::Profile: return "Profile";
  }
  // Reached by a value cast from a number without an enumerator, such as 8.
  return "Unknown";
}
