#pragma once
// The game state, the spine every screen, the camera, the input and the level timing follow.
//
// ChangeState(s), in order: OnBeforeStateChanged(s) (State still the old one); State := s; the state's own
// handling (Start sets isPlay and requests Play at once, nesting a whole change; Finish plays "Victory");
// OnAfterStateChanged(s); the log line "New state: s". Listeners may request a change themselves.
// The state and the events are class-wide: they carry over scene loads. The state belongs to the running
// World, so a new World starts at Wait; the events stay class-wide, emptied as their listeners leave.

#include "core/GameState.h"
#include "core/StaticInstance.h"
#include "platform/WorldEvent.h"
#include "platform/WorldOwned.h"

class GameStateManager : public StaticInstance<GameStateManager> {
 public:
  static inline WorldEvent<GameState> OnBeforeStateChanged;
  static inline WorldEvent<GameState> OnAfterStateChanged;
  // In a level run: the next level scene starts straight in play. The player record shows the same flag as
  // Player::isPlay; it is kept here because the state machine reads and sets it.
  static inline WorldOwned<bool> isPlay;

  static GameState State() { return state_; }
  // Takes over a state with no events and no handling, as a scene load carries the state over: a replayed
  // run begins in the state its recording began in.
  static void CarryOver(GameState state) { state_ = state; }

  // Any state may follow any other; a value outside the enumeration throws std::out_of_range and changes
  // nothing.
  void ChangeState(GameState newState);

  // Straight into play after a won level (isPlay still set), the menu otherwise.
  void Start() override;

 private:
  void HandleStarting();

  // Wait (0) in a new World.
  static inline WorldOwned<GameState> state_;
};
