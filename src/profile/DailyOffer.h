#pragma once
// The day's run as the menu offers it. The app proves the date's track away from the game's own thread and,
// once it is proven, puts the track's scene in the world at kScene and marks the offer ready; until then the
// menu shows it as being prepared. A game with no window prepares it only once something asks for it.

#include "platform/WorldOwned.h"
#include "profile/DailyRecord.h"

class DailyOffer {
 public:
  // The build index the day's track is loaded at, past every shipped level.
  static constexpr int kScene = 40;

  enum class Status { Idle, Preparing, Ready, Failed };
  struct State {
    Status status = Status::Idle;
    // How often something (the menu's panel) has asked for the run: a game that prepares only on demand starts
    // at the first, and a later one after midnight prepares the new day's.
    int asks = 0;
    // Set once ready.
    DailyRecord::Proof proof;
  };
  static inline WorldOwned<State> state;

  static void Want() { ++state->asks; }
  static bool Ready() { return state->status == Status::Ready; }
};
