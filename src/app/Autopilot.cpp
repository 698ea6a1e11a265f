/*
 * Runs a play-through as a small state machine advanced once per Tick. Each tick compares the
 * game's state with phase_, steers while a path and a ball exist, and then presses at most one
 * overlay button. StartLevel is entered when the game is in play but phase_ is not Playing, which
 * covers new levels, restarts and bought lives alike. Results go to report_, and Stop ends the run
 * for good.
 */
#include "app/Autopilot.h"

#include "app/AutopilotScreens.h"
#include "content/TrackPath.h"
#include "core/GameStateManager.h"
#include "engine/World.h"
#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "profile/Player.h"

namespace app {
namespace {

// After "next" the following level should be playing within this long; otherwise there is none to play.
constexpr double kNextLevelWait = 10.0;
// Lives bought on the lose panel before the level is restarted instead: a respawn may have left the ball where
// a pick-up it needs is gone, and only a fresh start lays it out again.
constexpr int kMaxLivesBought = 2;

}  // namespace

Autopilot::Autopilot(Pilot pilot, uint64_t seed) : steering_(pilot, seed) {
  if (pilot == Pilot::Newcomer)
    Log::Info("Autopilot newcomer: reaction {0} s, keys only, sight {1} units", KeyHands::kReaction, kSight);
  if (pilot == Pilot::Thumb)
    Log::Info("Autopilot thumb: reaction {0} s, joystick, sight {1} units", ThumbHands::kReaction, kSight);
}

void Autopilot::Tick() {
  if (!engine::World::AnyInScope() || stopped_) return;
  const double now = engine::World::InScope().time();
  const GameState state = GameStateManager::State();
  LevelManager* manager = LevelManager::Instance.Get();
  if (!Player::isInit) return;
  if (oneLevel_ && phase_ == Phase::Won && state == GameState::Wait) {
    Stop();
    return;
  }

  // Must come before TrackBall and the steering, which depend on phase_ being Playing. A level
  // number of zero or less is reported as 1.
  if (state == GameState::Play && manager && phase_ != Phase::Playing)
    StartLevel(manager->level > 0 ? manager->level : 1);
  content::TrackPath* path = content::TrackPath::Current();
  // A path without points is treated as no path, so the code below need not handle an empty one.
  if (path && path->points.empty()) path = nullptr;
  GameObject* ball = phase_ == Phase::Playing || phase_ == Phase::Lost ? TrackBall(path) : nullptr;
  if (state == GameState::Play && path && ball) {
    steering_.Steer(*path, *ball, nextPressAt_);
    if (report_.Stalled(steering_.PathIndex(), now)) {
      report_.ReportStuck(steering_.NearestPiece(*path, steering_.LastBallPosition()));
      Stop();
      return;
    }
  } else {
    // Input is released whenever play, path or ball is missing, so that a held direction does not
    // carry over into a panel or the next ball.
    steering_.LetGo();
  }
  if (state == GameState::Finish && phase_ == Phase::Playing) {
    phase_ = Phase::Won;
    report_.Won(now);
  }
  if (phase_ == Phase::Playing && state == GameState::Fail) {
    phase_ = Phase::Lost;
    ++losePanels_;
  }

  // The pause starts only after a press that succeeded; a failed one is tried again on the next
  // tick.
  if (now >= nextPressAt_ && PressOverlayButton()) nextPressAt_ = now + AutopilotScreens::kPressPause;
  // StartLevel sets nextPressedAt_ back to -1, so this fires only if no level began in the ten
  // seconds after the first press of next.
  if (phase_ == Phase::Won && nextPressedAt_ >= 0 && now - nextPressedAt_ > kNextLevelWait) {
    Log::Info("Autopilot: level {0} has no next level to play; stopping", report_.Level());
    Stop();
  }
}

bool Autopilot::PressOverlayButton() {
  using Answer = AutopilotScreens::Answer;
  // With a limit of 2, the buy button is considered at counts 0 and 1; from 2 on Topmost skips it
  // and restart is chosen instead.
  const auto [answer, button] =
      AutopilotScreens::Topmost(livesBought_ < kMaxLivesBought, GameStateManager::State() == GameState::Play);
  switch (answer) {
    case Answer::None:
      return false;
    case Answer::GameOver:
      AutopilotScreens::Press(*button);
      Log::Info("Autopilot: the game is over");
      Stop();
      return true;
    case Answer::Next:
      // Only the first press sets the time; repeated presses would otherwise keep pushing the
      // deadline back.
      if (nextPressedAt_ < 0) nextPressedAt_ = engine::World::InScope().time();
      break;
    case Answer::BuyLife:
      ++livesBought_;
      break;
    case Answer::Restart:
      if (report_.RestartedTooOften()) {
        Stop();
        return true;
      }
      // Leaving Lost makes StartLevel treat the same level as a fresh start, not as a bought life,
      // so livesBought_ returns to 0.
      phase_ = Phase::Menu;
      break;
    case Answer::Reward:
    case Answer::Resume:
    case Answer::Continue:
    case Answer::Play:
      break;
  }
  return AutopilotScreens::Press(*button);
}

void Autopilot::StartLevel(int level) {
  // A bought life plays on: the same run, the same clock.
  if (phase_ == Phase::Lost && level == report_.Level()) {
    phase_ = Phase::Playing;
    return;
  }
  // The won level's line is written this late so that the payout has landed; it must precede
  // report_.StartLevel, which moves the report on to the new level.
  if (phase_ == Phase::Won) report_.WriteLevelLine();
  // A restart of the same level keeps the count, so losePanels_ adds up over all attempts at it.
  if (level != report_.Level()) losePanels_ = 0;
  livesBought_ = 0;
  const LevelManager* manager = LevelManager::Instance.Get();
  report_.StartLevel(level, engine::World::InScope().time(), manager ? manager->daily : 0);
  phase_ = Phase::Playing;
  nextPressedAt_ = -1;
  steering_.NewLevel();
  ball_ = nullptr;
}

void Autopilot::Stop() {
  // A won level with no successor never reaches StartLevel, so its line is written here.
  if (phase_ == Phase::Won) report_.WriteLevelLine();
  steering_.LetGo();
  stopped_ = true;
  Application::Quit();
}

GameObject* Autopilot::TrackBall(const content::TrackPath* path) {
  report_.CountLives();
  GameObject* ball = ball_.Get();
  // An object already marked for destruction counts as gone, so the loss is noticed now and the
  // ball is not steered further.
  if (ball && ball->isBeingDestroyed()) ball = nullptr;
  if (!ball && steering_.OnTrack()) {
    // The ball object may no longer exist, so the report uses the last position steering_
    // remembered.
    if (path) report_.BallLost(*path, steering_.LastBallPosition(), steering_.NearestPiece(*path, steering_.LastBallPosition()));
    steering_.BallGone();
  }
  if (!ball) {
    ball = GameObject::FindWithTag("Player");
    if (ball && ball->isBeingDestroyed()) ball = nullptr;
    ball_ = ball;
  }
  return ball;
}

}  // namespace app
