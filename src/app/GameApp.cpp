#include "app/GameApp.h"

#include <algorithm>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

#include "app/Autopilot.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "app/ScreenKeys.h"
#include "app/UiDump.h"
#include "content/Scenes.h"
#include "engine/Allocator.h"
#include "engine/AnalyticsStore.h"
#include "engine/AudioMixer.h"
#include "engine/DataDir.h"
#include "engine/InputSystem.h"
#include "engine/PrefsStore.h"
#include "engine/ScriptRunner.h"
#include "engine/World.h"
#include "frontend/Window.h"
#include "platform/AnalyticsService.h"
#include "platform/Calendar.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/Screen.h"

namespace app {
namespace {

std::atomic<bool> interrupted{false};

extern "C" void OnInterrupt(int) { interrupted = true; }

constexpr float kHeadlessFrame = 1.0f / 60.0f;

// Keeps the opened stores installed for the run and puts the previous ones back afterwards.
class Stores {
 public:
  explicit Stores(const std::string& dataDir) {
    if (auto dir = engine::PrepareDataDir(dataDir)) {
      dir_ = *dir;
      prefs_ = std::make_unique<engine::PrefsStore>(*dir);
      analytics_ = std::make_unique<engine::AnalyticsStore>(*dir);
      previousPrefs_ = engine::SetCurrentPrefs(prefs_.get());
      previousAnalytics_ = engine::SetCurrentAnalytics(analytics_.get());
    } else {
      Log::Warning("No data directory: progress will not be saved in this run");
    }
  }
  ~Stores() {
    if (!prefs_) return;
    engine::SetCurrentPrefs(previousPrefs_);
    engine::SetCurrentAnalytics(previousAnalytics_);
  }
  // The data directory; empty when there is none.
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::PrefsStore> prefs_;
  std::unique_ptr<engine::AnalyticsStore> analytics_;
  engine::PrefsStore* previousPrefs_ = nullptr;
  engine::AnalyticsStore* previousAnalytics_ = nullptr;
};

// Without a desktop to show it on, a window would only be drawn into memory nobody sees (SDL then falls back
// to an off-screen driver that costs a great deal of it); a driver asked for by name is taken at its word.
bool HasDisplay() {
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* v = std::getenv(var); v && *v) return true;
  return false;
}

// Once a shown recording has run out, the game goes on this long without input so its last screen is seen.
constexpr double kReplayTail = 2.0;

bool Finished(const Options& o, const engine::World& world, long frames) {
  if (o.frames && frames >= *o.frames) return true;
  if (o.seconds && world.unscaledTime() >= *o.seconds - 1e-9) return true;
  return world.quitRequested() || interrupted;
}

}  // namespace

int RunGame(const Options& o) {
  engine::TuneAllocator();
  if (!o.logFile.empty() && !Log::SetFile(o.logFile)) Log::Warning("Cannot write the log file {0}", o.logFile);
  if (o.seed) Random::InitState(*o.seed);
  else Random::InitFromClock();
  Calendar::SetToday(o.today);
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);

  std::optional<ReplayPlayer> replay;
  if (!o.replayFile.empty()) {
    std::string error;
    replay.emplace();
    if (!replay->Load(o.replayFile, error)) {
      Log::Error("Cannot show the recording: {0}", error);
      return 2;
    }
  }
  // A recording is shown at the size it was made at: its touches land where they landed.
  const int width = replay ? replay->replay().start.screenWidth : o.width;
  const int height = replay ? replay->replay().start.screenHeight : o.height;

  std::unique_ptr<frontend::Window> window;
  if (!o.headless && !HasDisplay()) {
    Log::Warning("No display: running the game headless in real time (Ctrl+C stops)");
  } else if (!o.headless) {
    window = std::make_unique<frontend::Window>();
    if (!window->Open({.width = width, .height = height, .vsync = o.vsync})) {
      Log::Warning("No window could be opened: running the game headless in real time (Ctrl+C stops)");
      window.reset();
    }
  }
  if (!window) Screen::SetSize(o.width, o.height);
  const auto& [left, top, right, bottom] = o.safeArea;
  if (!Screen::SetSafeInsets({static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                              static_cast<float>(bottom)}))
    Log::Warning("The safe area leaves no screen: ignored");
  std::vector<std::pair<double, std::string>> dumps = o.uiDumps;
  std::sort(dumps.begin(), dumps.end());
  size_t nextDump = 0;
  // Without a window of its own a non-headless run still keeps to the clock, so it sounds right.
  const bool paced = !o.headless && !window;
  std::vector<std::pair<double, std::string>> shots = o.screenshots;
  std::sort(shots.begin(), shots.end());
  size_t nextShot = 0;
  if (!window && !shots.empty()) Log::Warning("Screenshots need the window; none will be saved");

  int exitCode = 0;
  {
    // A shown recording brings its own save, held in memory: the player's is not even opened.
    std::optional<Stores> stores;
    if (!replay) stores.emplace(o.dataDir);
    engine::World world;
    using Output = engine::AudioSettings::Output;
    world.AddSystem<engine::AudioMixer>(
        engine::AudioSettings{o.headless ? Output::Loopback : Output::Speakers, o.audioOut});
    engine::InputSystem& input = engine::InputOf(world);
    content::RegisterScenes(world);
    ReplayRecorder* recorder = nullptr;
    if (replay) {
      std::string error;
      if (!replay->Begin(world, error)) {
        Log::Error("Cannot show the recording: {0}", error);
        return 2;
      }
    } else {
      if (!world.RequestLoad(o.scene)) return 1;
      if (!stores->dir().empty()) {
        recorder = &world.AddSystem<ReplayRecorder>(stores->dir() / "replays");
        input.SetTap(recorder);
      }
    }
    double replayEnded = -1;
    std::optional<Autopilot> autopilot;
    if (o.autoplay) autopilot.emplace(o.newcomer ? Pilot::Newcomer : Pilot::Expert, o.seed.value_or(1));
    std::optional<engine::ScriptRunner> script;
    if (!o.script.empty()) {
      script.emplace();
      if (!script->Load(o.script)) {
        Log::Error(script->Error());
        return 2;
      }
    }

    long frames = 0;
    auto next = std::chrono::steady_clock::now();
    auto last = next;
    while (!Finished(o, world, frames)) {
      float dt = kHeadlessFrame;
      if (window) {
        if (!window->PumpEvents()) break;
        // A shown recording replays the window's calls as they were made; the ones made now are not its.
        if (window->TakePauseRequest() && !replay) {
          if (recorder) recorder->NoteWindow(ReplayEvent::Kind::Background);
          PauseForBackground();
        }
        if (window->TakeEscape() && !replay) {
          if (recorder) recorder->NoteWindow(ReplayEvent::Kind::Escape);
          HandleEscape();
        }
        auto now = std::chrono::steady_clock::now();
        // A stall (a dragged window, a debugger) must not turn into a leap of game time.
        dt = std::clamp(std::chrono::duration<float>(now - last).count(), 0.0005f, 0.1f);
        last = now;
      }
      if (replay && !replay->Done()) {
        dt = replay->Feed();
      } else if (replay) {
        if (replayEnded < 0) replayEnded = world.unscaledTime();
        if (world.unscaledTime() - replayEnded >= kReplayTail) break;
        dt = kHeadlessFrame;
      }
      if (autopilot) autopilot->Tick();
      if (script) {
        script->Tick();
        if (script->Failed()) {
          Log::Error(script->Error());
          exitCode = 1;
          break;
        }
      }
      auto simStart = std::chrono::steady_clock::now();
      world.AdvanceFrame(dt);
      AnalyticsService::Pump();
      ++frames;
      for (; nextDump < dumps.size() && world.unscaledTime() >= dumps[nextDump].first - 1e-6; ++nextDump)
        WriteUiDump(dumps[nextDump].second);
      if (window) {
        window->SetSimulationMs(
            std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - simStart).count());
        window->Draw(world);
        for (; nextShot < shots.size() && world.unscaledTime() >= shots[nextShot].first - 1e-6; ++nextShot)
          window->SaveScreenshot(shots[nextShot].second);
        window->Present();
      } else if (paced) {
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
      }
    }
    world.Quit();
    PlayerPrefs::Save();
    AnalyticsService::Shutdown();
  }
  Log::SetFile("");
  return exitCode;
}

}  // namespace app
