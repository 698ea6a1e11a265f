/*
 * Plays a recorded run through the game without a window and checks that it ends as recorded.
 * RunReplay loads the file, lets Begin put the recorded start in place, then alternates Feed and
 * AdvanceFrame until the frames run out or the world quits. Feed walks the recording with one
 * cursor, handing over a frame's events before the world steps by that frame's length. What
 * ObserveRun then sees is compared with the recorded end, and the match decides the exit code.
 */
#include "app/ReplayPlayer.h"

#include <cstdio>
#include <ostream>

#include "app/DailyPreparer.h"
#include "app/GameVersion.h"
#include "app/RunOutcome.h"
#include "app/SceneList.h"
#include "app/ScreenKeys.h"
#include "core/GameStateManager.h"
#include "engine/AnalyticsStore.h"
#include "engine/AudioMixer.h"
#include "engine/InputSystem.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "platform/AnalyticsService.h"
#include "platform/Calendar.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "profile/DailyOffer.h"
#include "profile/Player.h"

namespace app {
namespace {

std::string Describe(const RunEnd& end) {
  char line[160];
  std::snprintf(line, sizeof line, "%s in %.3f s, coins %d, ball at (%.3f, %.3f, %.3f), %u frames",
                OutcomeName(end.outcome), end.time, end.levelCoins, static_cast<double>(end.ball.x),
                static_cast<double>(end.ball.y), static_cast<double>(end.ball.z), end.frames);
  return line;
}

// Floating-point values are compared exactly, with no tolerance. Describe rounds to three
// decimals, so times of 12.3401 and 12.3404 both print as 12.340 yet count as different here.
bool Same(const RunEnd& a, const RunEnd& b) {
  return a.outcome == b.outcome && a.time == b.time && a.levelCoins == b.levelCoins && a.frames == b.frames &&
         a.ball == b.ball;
}

}  // namespace

ReplayPlayer::ReplayPlayer() = default;

ReplayPlayer::~ReplayPlayer() = default;

bool ReplayPlayer::Load(const std::string& path, std::string& error) {
  auto replay = ReadReplay(path, error);
  if (!replay) return false;
  if (replay->start.version != kGameVersion) {
    error = "'" + path + "' was recorded by Rollway " + replay->start.version + " and this is " + kGameVersion +
            ": a run plays the same only on the version that recorded it, so it is not played";
    return false;
  }
  // Replaced only after the version check, so a refused file leaves the earlier recording and its
  // cursor as they were.
  replay_ = std::move(*replay);
  next_ = 0;
  return true;
}

bool ReplayPlayer::Begin(engine::World& world, std::string& error) {
  const RunStart& s = replay_.start;
  // The Daily Run's track is not in the game's files: the recording's save holds its proof.
  const bool daily = s.level == DailyOffer::kScene;
  if (!world.IsLoadable(s.level) && !daily) {
    error = "the recorded level " + std::to_string(s.level) + " is not in this game";
    return false;
  }
  prefs_ = std::make_unique<engine::PrefsStore>();
  analytics_ = std::make_unique<engine::AnalyticsStore>();
  for (const auto& [key, value] : s.save) {
    if (const int* i = std::get_if<int>(&value)) prefs_->SetInt(key, *i);
    else prefs_->SetString(key, std::get<std::string>(value));
  }
  // The filled stores become current before the steps below that depend on the save, the daily
  // proof and the player's set-up among them.
  engine::SetCurrentPrefs(prefs_.get());
  engine::SetCurrentAnalytics(analytics_.get());
  if (daily) {
    const std::optional<DailyRecord::Proof> proof = DailyRecord::StoredProof(s.today, kGameVersion);
    if (!proof || !OfferDailyRun(world, *proof)) {
      error = "the recorded Daily Run's track cannot be laid from its save";
      return false;
    }
  }

  Calendar::SetToday(s.today);
  screenWidth_ = s.screenWidth;
  screenHeight_ = s.screenHeight;
  Screen::SetSize(s.screenWidth, s.screenHeight);
  Player::SetUpFromSaves();
  Player::isInit = true;
  // Set after SetUpFromSaves, so the recorded values win over whatever the set-up leaves in these
  // fields.
  Player::isPlay = s.isPlay;
  Player::newDay = s.newDay;
  Player::skin = s.skin;
  for (size_t r = 0; r < s.spend.size(); ++r) Player::spend[static_cast<Resource>(r)] = s.spend[r];
  GameStateManager::CarryOver(static_cast<GameState>(s.gameState));
  world.SetClock(s.clock);
  engine::InputSystem& input = engine::InputOf(world);
  input.Restore(s.input);
  input.SetReplaying(true);
  // Seeded after the rest of the set-up, so a random draw made there cannot shift the run's own
  // sequence.
  Random::InitState(s.seed);
  return world.RequestLoad(s.level);
}

float ReplayPlayer::Feed() {
  // Past the last frame nothing is fed and the cursor stays put; the caller still gets a usable
  // step length.
  if (Done()) return 1.0f / 60.0f;
  const ReplayFrame& frame = replay_.frames[next_++];
  // A window resized while it shows the run must not move the run's touches.
  Screen::SetSize(screenWidth_, screenHeight_);
  engine::InputSystem* input = engine::World::InScope().GetSystem<engine::InputSystem>();
  using Kind = ReplayEvent::Kind;
  for (const ReplayEvent& e : frame.events) {
    switch (e.kind) {
      // The new size travels in the event's x and y. It is remembered as well as applied, because
      // each later Feed sets the size again: after a resize to 1280 by 720, following frames keep
      // that size until another resize event.
      case Kind::Resize:
        screenWidth_ = static_cast<int>(e.x);
        screenHeight_ = static_cast<int>(e.y);
        Screen::SetSize(screenWidth_, screenHeight_);
        break;
      case Kind::Escape: HandleEscape(); break;
      case Kind::Background: PauseForBackground(); break;
      default:
        if (input) input->PushReplayed(ToRawEvent(e));
    }
  }
  return frame.dt;
}

int RunReplay(const std::string& path, std::ostream& out, std::ostream& err) {
  // Declared before the world, so it is destroyed after it: the stores Begin makes current belong
  // to the player.
  ReplayPlayer player;
  std::string error;
  if (!player.Load(path, error)) {
    err << "rollway: " << error << "\n";
    return 2;
  }
  if (!player.replay().end) {
    err << "rollway: '" << path << "' is cut off after frame " << player.replay().frames.size()
        << " (the game was stopped mid-run): it holds no outcome to reach\n";
    return 2;
  }
  int code = 0;
  engine::World world;
  {
    // The replay is this process's game.
    engine::World::Scope in(world);
    world.AddSystem<engine::AudioMixer>(engine::AudioSettings{engine::AudioSettings::Output::Loopback, ""});
    engine::InputOf(world);
    app::RegisterScenes(world);
    if (!player.Begin(world, error)) {
      err << "rollway: " << error << "\n";
      return 2;
    }
    uint32_t frames = 0;
    while (!player.Done() && !world.quitRequested()) {
      world.AdvanceFrame(player.Feed());
      AnalyticsService::Pump();
      ++frames;
    }
    // Read before Quit, while the ball can still be found. The count is of frames really run: if
    // the world quits after 90 of 100, 90 is compared with the recorded count.
    const RunEnd end = ObserveRun(frames, GameObject::FindWithTag("Player"));
    out << "Level " << player.replay().start.level << ": " << Describe(end) << "\n";
    if (const RunEnd& recorded = *player.replay().end; !Same(recorded, end)) {
      err << "rollway: the replay did not reach the recorded outcome (" << Describe(recorded) << ")\n";
      // A mismatch only sets the code, so the shutdown below still runs.
      code = 1;
    }
    world.Quit();
    AnalyticsService::Shutdown();
  }
  return code;
}

}  // namespace app
