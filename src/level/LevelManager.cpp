/*
 * Follows one run through its scene: LateUpdate() measures progress each frame, while the state
 * changes set the clocks, tally the play time and, at the finish, work out the result. The finish
 * also opens winSave, which gathers the win's changes until EndWin() commits them. If the scene
 * goes away before that, OnDestroy() drops them, so whatever belongs to the win has to be written
 * between those two points.
 */
#include "level/LevelManager.h"

#include <algorithm>

#include "audio/AudioSystem.h"
#include "core/GameStateManager.h"
#include "core/stuff/Loader.h"
#include "level/BallController.h"
#include "platform/Calendar.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "profile/Analytics.h"
#include "profile/DailyRecord.h"
#include "profile/PlayTallies.h"
#include "profile/RunRecord.h"

using Quorvane::Stuff::Loader;

void LevelManager::OnEnable() {
  Player::OnPickUp.Add(this, &LevelManager::OnPlayerPickUp);
  Player::OnConsumeResource.Add(this, &LevelManager::OnPlayerConsume);
  GameStateManager::OnAfterStateChanged.Add(this, &LevelManager::OnStateChanged);
}

void LevelManager::OnDisable() {
  Player::OnPickUp.Remove(this, &LevelManager::OnPlayerPickUp);
  Player::OnConsumeResource.Remove(this, &LevelManager::OnPlayerConsume);
  GameStateManager::OnAfterStateChanged.Remove(this, &LevelManager::OnStateChanged);
}

void LevelManager::OnDestroy() {
  if (winSave) winSave->Drop();
  // Leaving mid-run (a restart, the menu, closing the game) ends its play too.
  else TallyPlay();
}

void LevelManager::TallyPlay() {
  PlayTallies::Played(untalliedPlay);
  untalliedPlay = 0;
}

void LevelManager::Start() {
  if (level == 0) level = Loader::GetScene();
  player = GameObject::FindWithTag("Player");
  finish = GameObject::FindWithTag("Finish");
  if (!player || !finish) {
    Log::Warning("Level {0} has no ball or no finish: progress stays 0", level);
  } else {
    levelDistance = Vec3::Distance(player->transform().position(), finish->transform().position());
    currentDistance = levelDistance;
  }
  Log::Info("Level distance {0}", levelDistance);
  levelProgress = 0;
  levelCoins = 0;
  consumed = ResourceDict();
}

void LevelManager::LateUpdate() {
  if (GameStateManager::State() == GameState::Play) untalliedPlay += Time::deltaTime();
  // A respawn replaces the ball object; the new one carries the same tag.
  if (!player) player = GameObject::FindWithTag("Player");
  // With no ball in the scene the last distance stands, so progress holds still until the new ball
  // is found.
  if (player && finish)
    currentDistance = Vec3::Distance(player->transform().position(), finish->transform().position());
  // With 100 units at the start and 30 left this gives 70, a progress of 0.7; a ball farther off
  // than it began counts as 0.
  currentProgress = std::clamp(levelDistance - currentDistance, 0.0f, levelDistance);
  // A ball placed on the finish has nowhere to go: report no progress rather than divide by zero.
  levelProgress = levelDistance > 0 ? currentProgress / levelDistance : 0.0f;
}

void LevelManager::OnPlayerPickUp(PickType type) {
  if (type == PickType::Coin) levelCoins += 1;
}

void LevelManager::OnPlayerConsume(Resource resource) { consumed[resource] += 1; }

void LevelManager::OnStateChanged(GameState state) {
  switch (state) {
    case GameState::Start:
      if (!continued) Analytics::LevelStart(level);
      // Sticks for the rest of the scene: a later Start state finds `continued` already cleared,
      // yet the run must still earn no time.
      resumed = resumed || continued;
      continued = false;
      // Moves at every Start state, unlike runStart: starts at 10 and 50 with a finish at 70
      // report 20 seconds to analytics, but runMs is 60000.
      startTime = Time::time();
      if (runStart < 0) runStart = startTime;
      break;
    case GameState::Finish: {
      // Opened before anything below is written. The check keeps a group that is already open,
      // since replacing it would end it early.
      if (!winSave) winSave.emplace();
      if (daily == 0) PlayTallies::Won(level);
      TallyPlay();
      if (player) {
        if (auto* ball = player->GetComponent<BallController>()) ball->canInput = false;
      }
      const int seconds = SecondsSinceStart();
      Log::Info("Finish level in {0} sec", seconds);
      Analytics::LevelFinish(level, seconds);
      KeepResult();
      break;
    }
    case GameState::Fail:
      Log::Info("Level fail in {0} sec", SecondsSinceStart());
      TallyPlay();
      break;
    default:
      break;
  }
}

void LevelManager::KeepResult() {
  const double ms = (static_cast<double>(Time::time()) - std::max(runStart, 0.0f)) * 1000.0;
  // At least 1, because 0 stands for no time, and at most 2e9, which still fits an int.
  runMs = resumed ? 0 : static_cast<int>(std::clamp(ms, 1.0, 2e9));
  result.finished = true;
  result.noBallLost = !resumed && consumed[Resource::Life] == 0;
  // A par of 45 accepts 45000 ms and refuses 45001. A resumed run has to be ruled out by name, as
  // its runMs of 0 would pass the comparison.
  result.underPar = !resumed && parSeconds > 0 && runMs <= parSeconds * 1000;
  // Part of the win's commit, opened above.
  if (daily == 0) {
    LevelRecord::Keep(level, result, runMs);
    return;
  }
  dailyCoins = DailyRecord::Keep(daily, result, runMs).coins;
  Log::Info("Daily run {0}: won in {1}", Calendar::DateText(daily), LevelRecord::FormatTime(runMs));
}

int LevelManager::SecondsSinceStart() const { return static_cast<int>(Time::time() - startTime); }

void LevelManager::Restart() {
  Analytics::LevelFail(level, SecondsSinceStart());
  RunRecord::Forget();
  if (daily != 0 && !GameStateManager::isPlay) LoadReachedLevel();
  else Loader::Reload();
}

void LevelManager::LoadReachedLevel() {
  GameStateManager::isPlay = false;
  Loader::Load(Player::GetLevel());
}

void LevelManager::NewGame() {
  RunRecord::Forget();
  Loader::Load(1);
}

void LevelManager::EndWin() { winSave.reset(); }

void LevelManager::NextLevel() {
  // Comes before EndWin() so that the level reached joins the same commit as the rest of the win.
  if (daily == 0) Player::LevelEnd(level);
  // Has to precede the loads below: they take this scene away, and OnDestroy() would drop a group
  // still open.
  EndWin();
  if (AudioSystem::Instance) AudioSystem::Instance->StopSound("Victory");
  if (daily != 0) LoadReachedLevel();
  else if (nextLevel != 0) Loader::Load(nextLevel);
  else Loader::NextScene();
}
