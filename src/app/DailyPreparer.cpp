#include "app/DailyPreparer.h"

#include <algorithm>
#include <array>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

#include "app/DailyProof.h"
#include "app/GameVersion.h"
#include "content/LevelScene.h"
#include "core/GameStateManager.h"
#include "platform/Calendar.h"
#include "platform/Log.h"
#include "profile/DailyOffer.h"
#include "profile/Player.h"

namespace app {

namespace {

constexpr std::string_view kProofPrefix = "proof ";

}  // namespace

bool OfferDailyRun(engine::World& world, const DailyRecord::Proof& proof) {
  std::optional<content::LevelDefinition> track = DailyTrack(proof);
  if (!track) return false;
  world.SetScene(DailyOffer::kScene, {"DailyRun", [track = std::move(*track), date = proof.date,
                                                   par = proof.parSeconds] { content::BuildDailyScene(track, date, par); }});
  DailyOffer::state->proof = proof;
  DailyOffer::state->status = DailyOffer::Status::Ready;
  Log::Info("Daily run {0}: ready, difficulty {1}, seed {2} (try {3}), expert {4}, newcomers {5}/{6}",
            DailyRecord::DateText(proof.date), proof.difficulty, proof.seed, proof.tries,
            LevelRecord::FormatTime(proof.expertMs), proof.newcomerWins, proof.newcomers);
  return true;
}

DailyPreparer::DailyPreparer(engine::World& world, bool headless, bool startWhenReady)
    : world_(world), headless_(headless), startWhenReady_(startWhenReady) {}

DailyPreparer::~DailyPreparer() { EndChild(); }

void DailyPreparer::Shutdown() { EndChild(); }

void DailyPreparer::EndFrame(float, float) {
  // The save is read at the first frame: by then the start-up scene has opened the player's record.
  const int asks = DailyOffer::state->asks;
  if (asks != asksSeen_ && begun_ && child_ <= 0 && Calendar::TodayYmd() != date_) begun_ = false;
  asksSeen_ = asks;
  if (!begun_ && Player::isInit && (!headless_ || startWhenReady_ || asks > 0)) Begin();
  if (child_ > 0) Poll(headless_);
  if (startWhenReady_ && DailyOffer::Ready() && world_.ActiveSceneIndex() > 0 && !world_.loadPending() &&
      GameStateManager::State() == GameState::Wait) {
    startWhenReady_ = false;
    GameStateManager::isPlay = true;
    world_.RequestLoad(DailyOffer::kScene);
  }
}

void DailyPreparer::Begin() {
  begun_ = true;
  date_ = Calendar::TodayYmd();
  if (const auto proof = DailyRecord::StoredProof(date_, kGameVersion)) {
    Offer(*proof);
    return;
  }
  DailyOffer::state->status = DailyOffer::Status::Preparing;
  Log::Info("Daily run {0}: preparing", DailyRecord::DateText(date_));
  if (!Spawn()) Fail("the proof could not be started");
}

#ifdef __EMSCRIPTEN__
// The page proves the date in a Web Worker running this same module's `daily` command (web/daily-worker.js)
// and keeps what it printed until the game takes it.
EM_JS(void, PageStartDailyProof, (const char* date), {
  if (Module.startDailyProof) Module.startDailyProof(UTF8ToString(date));
});
// The worker's output once it has ended (its length; the text in `out` when it fits), -1 while it runs.
EM_JS(int, PageDailyProof, (char* out, int size), {
  const text = Module.dailyProofOutput;
  if (text === undefined) return -1;
  stringToUTF8(text, out, size);
  return lengthBytesUTF8(text);
});

bool DailyPreparer::Spawn() {
  const std::string date = DailyRecord::DateText(date_);
  PageStartDailyProof(date.c_str());
  child_ = 1;
  return true;
}

bool DailyPreparer::ReadOutput(bool) {
  std::array<char, 8192> text;
  const int n = PageDailyProof(text.data(), static_cast<int>(text.size()));
  if (n < 0) return false;
  output_.assign(text.data(), static_cast<size_t>(std::min(n, static_cast<int>(text.size()) - 1)));
  return true;
}

void DailyPreparer::EndChild() { child_ = -1; }
#else
bool DailyPreparer::Spawn() {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  // The child's own log would mix into this game's; its figures come back on its output.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string exe = "/proc/self/exe", command = "daily", flag = "--today", date = DailyRecord::DateText(date_);
  char* argv[] = {exe.data(), command.data(), flag.data(), date.data(), nullptr};
  const int failed = posix_spawn(&child_, exe.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  if (failed != 0) {
    child_ = -1;
    close(ends[0]);
    return false;
  }
  pipe_ = ends[0];
  fcntl(pipe_, F_SETFL, fcntl(pipe_, F_GETFL) | O_NONBLOCK);
  return true;
}

bool DailyPreparer::ReadOutput(bool wait) {
  std::array<char, 4096> buffer;
  for (;;) {
    const ssize_t n = read(pipe_, buffer.data(), buffer.size());
    if (n > 0) {
      output_.append(buffer.data(), static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN && !wait) return false;
    if (n < 0 && errno == EAGAIN) {
      pollfd fd{pipe_, POLLIN, 0};
      poll(&fd, 1, -1);
      continue;
    }
    break;
  }
  return true;
}

void DailyPreparer::EndChild() {
  if (pipe_ >= 0) close(pipe_);
  pipe_ = -1;
  if (child_ <= 0) return;
  int status = 0;
  // Still running only when the game ends first: its proof is not needed any more.
  if (waitpid(child_, &status, WNOHANG) == 0) {
    kill(child_, SIGTERM);
    waitpid(child_, &status, 0);
  }
  child_ = -1;
}

#endif

void DailyPreparer::Poll(bool wait) {
  if (!ReadOutput(wait)) return;
  // The child has closed its output: it is done.
  EndChild();
  const size_t at = output_.rfind(kProofPrefix);
  const size_t end = at == std::string::npos ? at : output_.find('\n', at);
  const std::optional<DailyRecord::Proof> proof =
      end == std::string::npos ? std::nullopt
                               : DailyRecord::ParseProof(output_.substr(at + kProofPrefix.size(), end - at - kProofPrefix.size()));
  output_.clear();
  if (!proof || proof->date != date_ || proof->build != kGameVersion) {
    Fail("no seed of the day passed its proof");
    return;
  }
  DailyRecord::KeepProof(*proof);
  Offer(*proof);
}

void DailyPreparer::Offer(const DailyRecord::Proof& proof) {
  if (!OfferDailyRun(world_, proof)) Fail("its track is refused by the level reader");
}

void DailyPreparer::Fail(const std::string& why) {
  DailyOffer::state->status = DailyOffer::Status::Failed;
  startWhenReady_ = false;
  Log::Warning("Daily run {0}: not offered today: {1}", DailyRecord::DateText(date_), why);
}

}  // namespace app
