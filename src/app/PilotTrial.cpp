#include "app/PilotTrial.h"

#include "content/Scenes.h"
#include "engine/AnalyticsStore.h"
#include "engine/AudioMixer.h"
#include "engine/InputSystem.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "platform/AnalyticsService.h"
#include "platform/Calendar.h"
#include "platform/Random.h"
#include "profile/Player.h"

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Any day will do; one fixed day keeps the daily quests and rewards the same from try to try.
constexpr int kToday = 20261223;

}  // namespace

LevelTrial::LevelTrial(int level, uint64_t seed)
    : prefs_(std::make_unique<engine::PrefsStore>()), analytics_(std::make_unique<engine::AnalyticsStore>()) {
  Random::InitState(seed);
  Calendar::SetToday(kToday);
  Player::ResetForTests();
  previousPrefs_ = engine::SetCurrentPrefs(prefs_.get());
  previousAnalytics_ = engine::SetCurrentAnalytics(analytics_.get());
  world_ = std::make_unique<engine::World>();
  world_->AddSystem<engine::AudioMixer>(engine::AudioSettings{engine::AudioSettings::Output::Loopback, ""});
  engine::InputOf(*world_);
  content::RegisterScenes(*world_);
  loaded_ = world_->RequestLoad(level);
}

LevelTrial::~LevelTrial() {
  world_->Quit();
  world_.reset();
  AnalyticsService::Shutdown();
  engine::SetCurrentPrefs(previousPrefs_);
  engine::SetCurrentAnalytics(previousAnalytics_);
}

void LevelTrial::Frame() {
  world_->AdvanceFrame(kFrame);
  AnalyticsService::Pump();
}

TrialResult PlayLevelOnce(int level, Pilot pilot, uint64_t seed, double maxSeconds) {
  LevelTrial trial(level, seed);
  TrialResult result;
  if (!trial.Loaded()) return result;
  Autopilot autopilot(pilot, seed);
  while (trial.World().time() < maxSeconds && autopilot.LevelsWon() == 0 && !autopilot.Stopped() &&
         !trial.World().quitRequested()) {
    autopilot.Tick();
    trial.Frame();
  }
  result.won = autopilot.LevelsWon() > 0;
  result.livesLost = autopilot.LivesLost();
  result.restarts = autopilot.Restarts();
  result.seconds = trial.World().time();
  return result;
}

}  // namespace app
