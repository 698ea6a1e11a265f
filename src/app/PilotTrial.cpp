/*
 * Plays one level with an autopilot in a game of its own and reports how it went. A LevelTrial
 * sets up the game and requests the level. Play lets the idle time pass, then alternates autopilot
 * ticks with fixed frames until a win, a stop or the time limit, and gathers the result.
 */
#include "app/PilotTrial.h"

#include "content/LevelScene.h"
#include "engine/World.h"
#include "platform/AnalyticsService.h"
#include "profile/LevelRecord.h"

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Any day will do; one fixed day keeps the daily quests and rewards the same from try to try.
constexpr int kToday = 20261223;

}  // namespace

LevelTrial::LevelTrial(int level, uint64_t seed) : game_(seed, kToday) { loaded_ = World().RequestLoad(level); }

LevelTrial::LevelTrial(const content::LevelDefinition& level, uint64_t seed) : game_(seed, kToday) {
  // The scene must be set before it is requested, and its builder holds its own copy of the level,
  // so it does not depend on the caller's reference.
  World().SetScene(level.number, {"Level" + std::to_string(level.number), [level] { content::BuildLevelScene(level); }});
  loaded_ = World().RequestLoad(level.number);
}

void LevelTrial::Frame() {
  World().AdvanceFrame(kFrame);
  engine::World::Scope in(World());
  AnalyticsService::Pump();
}

namespace {

TrialResult Play(LevelTrial& trial, int level, Pilot pilot, uint64_t seed, double maxSeconds, double idle,
                 bool firstTryOnly) {
  TrialResult result;
  if (!trial.Loaded()) return result;
  // The pilot plays between the frames and reads the result after them.
  engine::World::Scope in(trial.World());
  while (trial.World().time() < idle) trial.Frame();
  Autopilot autopilot(pilot, seed);
  // The limit is on the world's clock, idle time included: with `idle` 5 and `maxSeconds` 60 the
  // pilot has about 55 seconds.
  while (trial.World().time() < maxSeconds && autopilot.LevelsWon() == 0 && !autopilot.Stopped() &&
         !trial.World().quitRequested() && !(firstTryOnly && autopilot.LosePanels() > 0)) {
    autopilot.Tick();
    trial.Frame();
  }
  result.won = autopilot.LevelsWon() > 0;
  // A win after a restart still counts as won, but not as a first try.
  result.firstTry = result.won && autopilot.LosePanels() == 0;
  result.livesLost = autopilot.LivesLost();
  result.restarts = autopilot.Restarts();
  result.seconds = trial.World().time();
  if (result.won) result.winMs = LevelRecord::BestMs(level);
  return result;
}

}  // namespace

TrialResult PlayLevelOnce(int level, Pilot pilot, uint64_t seed, double maxSeconds, double idle) {
  LevelTrial trial(level, seed);
  return Play(trial, level, pilot, seed, maxSeconds, idle, false);
}

TrialResult PlayLevelOnce(const content::LevelDefinition& level, Pilot pilot, uint64_t seed, double maxSeconds,
                          double idle, bool firstTryOnly) {
  LevelTrial trial(level, seed);
  return Play(trial, level.number, pilot, seed, maxSeconds, idle, firstTryOnly);
}

}  // namespace app
