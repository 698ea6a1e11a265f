#pragma once
// One try of one level, as a player who has never played would get it: a fresh save (held in memory), the
// game built headless as the app builds it and the level's scene loaded straight away. The difficulty table and
// the tests of how fair the levels are play through this.

#include <cstdint>
#include <memory>

#include "app/Autopilot.h"
#include "app/HeadlessGame.h"
#include "content/LevelDefinition.h"

namespace app {

// The game of one try, from a fresh save to its end; every random draw of the game follows `seed`. Feed input
// between frames as a player would (engine::InputFeed, engine::PressWidget).
class LevelTrial {
 public:
  LevelTrial(int level, uint64_t seed);
  // A level from no file (a generated track): it takes the build index of its number for this try.
  LevelTrial(const content::LevelDefinition& level, uint64_t seed);

  // False when the level could not be loaded.
  bool Loaded() const { return loaded_; }
  // Runs one frame of 1/60 s.
  void Frame();
  engine::World& World() { return game_.World(); }

 private:
  HeadlessGame game_;
  bool loaded_ = false;
};

struct TrialResult {
  bool won = false;
  // Won before the lose panel ever came up: the player never had to buy a life or start again.
  bool firstTry = false;
  // Balls lost on the way (over restarts too), how often the level was started again, and the game seconds the
  // try took in all.
  int livesLost = 0;
  int restarts = 0;
  double seconds = 0;
  // The winning run's time as the level's stars count it (from its start to the finish), 0 without a win.
  int winMs = 0;
};

// Plays `level` with `pilot` from a fresh save until it is won, given up, or `maxSeconds` of game time pass;
// the pilot's own draws follow `seed` too. The pilot keeps its hands off for the first `idle` seconds (the
// level's hazards meanwhile move on as they do while a player lingers in the menu).
TrialResult PlayLevelOnce(int level, Pilot pilot, uint64_t seed, double maxSeconds = 600, double idle = 0);
// The same for a level given whole, not read from the game's files; with `firstTryOnly` the try ends as the lose
// panel first comes up, since what follows cannot make it a first try.
TrialResult PlayLevelOnce(const content::LevelDefinition& level, Pilot pilot, uint64_t seed, double maxSeconds = 600,
                          double idle = 0, bool firstTryOnly = false);

}  // namespace app
