#include "app/ReplayRecorder.h"

#include <climits>
#include <cmath>
#include <system_error>

#include "app/GameVersion.h"
#include "app/RunOutcome.h"
#include "content/LevelLibrary.h"
#include "core/GameStateManager.h"
#include "engine/PrefsStore.h"
#include "platform/Calendar.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "profile/DailyOffer.h"
#include "profile/Player.h"

namespace app {
namespace {

// Frames rarely carry more than a few events; room for bursts, so recording does not allocate as they come.
constexpr size_t kPendingRoom = 256;

std::filesystem::path PartFile(const std::filesystem::path& dir) { return dir / "run.part"; }
std::filesystem::path LastFile(const std::filesystem::path& dir) { return dir / "last.run"; }

RunStart Capture(int level, uint64_t seed, const engine::World& world, size_t freshEvents) {
  RunStart s;
  s.version = kGameVersion;
  s.level = level;
  s.seed = seed;
  s.today = Calendar::TodayYmd();
  s.screenWidth = Screen::width();
  s.screenHeight = Screen::height();
  s.clock = world.frameStartClock();
  s.gameState = static_cast<int>(GameStateManager::State());
  s.isPlay = Player::isPlay;
  s.newDay = Player::newDay;
  s.skin = Player::skin;
  for (size_t r = 0; r < s.spend.size(); ++r) s.spend[r] = Player::spend[static_cast<Resource>(r)];
  for (auto& [key, value] : engine::CurrentPrefs().Entries()) s.save.emplace_back(key, value);
  if (const auto* input = world.GetSystem<engine::InputSystem>()) {
    s.input = input->TakeSnapshot();
    // Events fed for this very frame are its own record's; only what waited from before belongs here.
    s.input.queue.resize(s.input.queue.size() - std::min(freshEvents, s.input.queue.size()));
  }
  return s;
}

// The day's best run's name before its date.
constexpr const char* kDailyBest = "best-daily-";

}  // namespace

ReplayRecorder::ReplayRecorder(std::filesystem::path dir) : dir_(std::move(dir)) {
  pending_.reserve(kPendingRoom);
}

std::filesystem::path ReplayRecorder::BestFile(const std::filesystem::path& dir, int level) {
  char name[40];
  // Each day's run is another track: its best is the day's.
  if (level == DailyOffer::kScene) std::snprintf(name, sizeof name, "%s%08d.run", kDailyBest, DailyOffer::state->proof.date);
  else std::snprintf(name, sizeof name, "best-%02d.run", level);
  return dir / name;
}

void ReplayRecorder::ForgetOtherDays(const std::filesystem::path& kept) const {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir_, ec)) {
    const std::filesystem::path& path = entry.path();
    if (path != kept && path.filename().string().starts_with(kDailyBest)) std::filesystem::remove(path, ec);
  }
}

void ReplayRecorder::Note(const ReplayEvent& e) { pending_.push_back(e); }

void ReplayRecorder::Fed(const engine::InputSystem::RawEvent& e) {
  Note(ToReplayEvent(e));
  ++pendingRaw_;
}

void ReplayRecorder::NoteWindow(ReplayEvent::Kind kind) { Note({kind, 0, 0, 0}); }

void ReplayRecorder::SceneUnloading() {
  // A scene left mid-run (a restart, the menu) ends the run where it stood.
  if (writer_.IsOpen()) {
    RunEnd end = lastSeen_;
    // The time, coins and ball come from the last completed frame; marking the run unfinished
    // keeps EndRun from considering it as a best.
    end.outcome = RunEnd::Outcome::Unfinished;
    EndRun(end);
  }
}

void ReplayRecorder::SceneLoading(int buildIndex) {
  if (buildIndex < content::LevelLibrary::kFirstLevel) return;
  const uint64_t seed = (static_cast<uint64_t>(Random::Range(0, INT_MAX)) << 31) ^
                        static_cast<uint64_t>(Random::Range(0, INT_MAX));
  Random::InitState(seed);
  level_ = buildIndex;
  frames_ = 0;
  lastSeen_ = {};
  ball_ = nullptr;
  LoadBestPath(buildIndex);
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  const RunStart start = Capture(buildIndex, seed, engine::World::InScope(), pendingRaw_);
  screenWidth_ = start.screenWidth;
  screenHeight_ = start.screenHeight;
  if (!writer_.Open(PartFile(dir_).string(), start))
    Log::Warning("Cannot record the run of level {0} in {1}", buildIndex, dir_.string());
}

void ReplayRecorder::EndFrame(float, float unscaledDt) {
  if (!writer_.IsOpen()) {
    pending_.clear();
    pendingRaw_ = 0;
    return;
  }
  if (Screen::width() != screenWidth_ || Screen::height() != screenHeight_) {
    screenWidth_ = Screen::width();
    screenHeight_ = Screen::height();
    Note({ReplayEvent::Kind::Resize, 0, static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)});
  }
  GameObject* ball = ball_.Get();
  if (!ball || ball->isBeingDestroyed()) {
    ball = GameObject::FindWithTag("Player");
    ball_ = ball;
  }
  const Vec3 at = ball ? ball->transform().position() : Vec3{};
  writer_.Frame(unscaledDt, ball ? &at : nullptr, pending_.data(), pending_.size());
  if (!writer_.IsOpen())
    Log::Warning("The run of level {0} is longer than a recording holds; it is kept cut short after frame {1}",
                 level_, frames_);
  pending_.clear();
  pendingRaw_ = 0;
  ++frames_;
  lastSeen_ = ObserveRun(frames_, ball);
  if (lastSeen_.outcome != RunEnd::Outcome::Unfinished) EndRun(lastSeen_);
}

void ReplayRecorder::Shutdown() { SceneUnloading(); }

void ReplayRecorder::EndRun(const RunEnd& run) {
  if (!writer_.IsOpen()) return;
  if (!writer_.Finish(run)) {
    Log::Warning("The run of level {0} could not be written in full to {1}", level_, dir_.string());
    return;
  }
  std::error_code ec;
  std::filesystem::rename(PartFile(dir_), LastFile(dir_), ec);
  if (ec || run.outcome != RunEnd::Outcome::Won) return;
  const std::filesystem::path best = BestFile(dir_, level_);
  // A best that is not a won run of this level (a file copied in, a damaged one) holds no time to beat.
  std::string refused;
  const std::optional<Replay> before = ReadBestRun(best.string(), level_, refused);
  // Timed to the millisecond, as the level's record is: frame times summed in another order must not make a tie
  // a new best.
  if (before && std::llround(before->end->time * 1000) <= std::llround(run.time * 1000)) return;
  // Copied beside the best and renamed over it, so a crash leaves the old best or the new one whole. Whatever
  // has the copy's name goes first: copying onto a FIFO would wait for a reader.
  const std::filesystem::path part = best.string() + ".part";
  std::filesystem::remove(part, ec);
  std::filesystem::copy_file(LastFile(dir_), part, ec);
  if (!ec) std::filesystem::rename(part, best, ec);
  if (ec) {
    Log::Warning("Cannot keep the best run of level {0}: {1}", level_, ec.message());
    return;
  }
  if (level_ == DailyOffer::kScene) ForgetOtherDays(best);
  Log::Info("New best on level {0}: {1} s", level_, run.time);
  GhostRun::MarkNewBest();
}

void ReplayRecorder::LoadBestPath(int level) {
  std::vector<GhostPoint> path;
  std::string error;
  const std::filesystem::path best = BestFile(dir_, level);
  std::error_code ec;
  if (std::filesystem::exists(best, ec)) {
    if (const auto replay = ReadBestRun(best.string(), level, error)) {
      path.reserve(replay->frames.size());
      double time = 0;
      for (const ReplayFrame& f : replay->frames) {
        time += f.dt;
        if (f.hasBall) path.push_back({time, f.ball});
      }
    } else {
      Log::Warning("Best run of level {0} refused, no ghost (the next win is kept as the best): {1}", level,
                   error);
    }
  }
  GhostRun::Set(std::move(path));
}

}  // namespace app
