#include "app/GameLoop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/Autopilot.h"
#include "app/DailyPreparer.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "app/SceneFade.h"
#include "app/SceneList.h"
#include "app/ScreenKeys.h"
#include "app/UiDump.h"
#include "content/LevelLibrary.h"
#include "content/Scenes.h"
#include "content/screens/BuildLevelUi.h"
#include "content/sounds/SoundSynth.h"
#include "engine/Allocator.h"
#include "engine/AnalyticsStore.h"
#include "engine/AudioMixer.h"
#include "engine/DataDir.h"
#include "engine/DeviceBackend.h"
#include "engine/InputSystem.h"
#include "engine/PrefsStore.h"
#include "engine/ScriptRunner.h"
#include "engine/World.h"
#include "frontend/OffscreenRenderer.h"
#include "frontend/PngWriter.h"
#include "frontend/TouchScreen.h"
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
#ifdef __EMSCRIPTEN__
      // Every sync to IndexedDB rewrites the whole file: the browser keeps only the newest events.
      analytics_->KeepNewest(5000);
#endif
      // The events of a commit's moments (a win, a purchase) reach the file with it.
      prefs_->AfterCommit([analytics = analytics_.get()] {
        if (analytics->IsInitialized()) analytics->Commit();
      });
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
#ifdef __EMSCRIPTEN__
  return true;  // the page's canvas
#else
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* v = std::getenv(var); v && *v) return true;
  return false;
#endif
}

// Once a shown recording has run out, the game goes on this long without input so its last screen is seen.
constexpr double kReplayTail = 2.0;

bool Finished(const Options& o, const engine::World& world, long frames) {
  if (o.frames && frames >= *o.frames) return true;
  if (o.seconds && world.unscaledTime() >= *o.seconds - 1e-9) return true;
  return world.quitRequested() || interrupted;
}

}  // namespace

#ifndef __EMSCRIPTEN__
// A desktop's window: a touch screen when the video layer knows one; no buzz or wake lock to give.
class WindowDevice : public DeviceBackend {
 public:
  bool HasTouch() const override { return frontend::HasTouchScreen(); }
};
#endif

struct GameLoop::State {
  Options o;
  std::optional<ReplayPlayer> replay;
  std::unique_ptr<frontend::Window> window;
  // Draws the screenshots of a run without a window; opened by the first.
  std::unique_ptr<frontend::OffscreenRenderer> offscreen;
  SceneFade fade;
  std::vector<std::pair<double, std::string>> dumps, shots;
  size_t nextDump = 0, nextShot = 0;
  bool paced = false;
  // A shown recording brings its own save, held in memory: the player's is not even opened.
  std::optional<Stores> stores;
  std::optional<engine::World> world;
  // The run is this process's game: its World is the one the class-wide calls reach, between frames too.
  std::optional<engine::World::Scope> inWorld;
  ReplayRecorder* recorder = nullptr;
  double replayEnded = -1;
  std::optional<Autopilot> autopilot;
  std::optional<engine::ScriptRunner> script;
  long frames = 0;
  engine::StateHash finalState;
  bool pictureShown = false;
  int exitCode = 0;
  // Set once Start has got the run going; only a run that went has quit steps and a final save.
  bool running = false, finished = false;
  std::chrono::steady_clock::time_point next, last;
#ifndef __EMSCRIPTEN__
  std::jthread sounds;
  WindowDevice device;
#endif
};

GameLoop::GameLoop(const Options& options) : s_(std::make_unique<State>()) { s_->o = options; }

GameLoop::~GameLoop() { Finish(); }

bool GameLoop::Start() {
  State& s = *s_;
  const Options& o = s.o;
  engine::TuneAllocator();
  if (!o.logFile.empty() && !Log::SetFile(o.logFile)) Log::Warning("Cannot write the log file {0}", o.logFile);
  engine::World& world = s.world.emplace();
  s.inWorld.emplace(world);
  if (o.seed) Random::InitState(*o.seed);
  else Random::InitFromClock();
  Calendar::SetToday(o.today);
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);

  if (!o.replayFile.empty()) {
    std::string error;
    s.replay.emplace();
    if (!s.replay->Load(o.replayFile, error)) {
      Log::Error("Cannot show the recording: {0}", error);
      s.exitCode = 2;
      return false;
    }
  }
  // A recording is shown at the size it was made at: its touches land where they landed.
  const int width = s.replay ? s.replay->replay().start.screenWidth : o.width;
  const int height = s.replay ? s.replay->replay().start.screenHeight : o.height;

#ifndef __EMSCRIPTEN__
  // Making the sounds takes about a tenth of a second; made while the window and its renderer come up, they
  // are ready when the first level asks for them instead of holding back the first picture.
  if (!o.headless) s.sounds = std::jthread([] { SoundSynth::Clip(SoundSynth::kMusic); });
  // Reading and checking the thirty level files takes about 30 ms, done beside SDL and the driver bringing the
  // window up; what they refuse is logged where it always was, once the world takes the levels.
  std::future<content::LevelRead> levels;
  if (!o.headless)
    levels = std::async(std::launch::async,
                        [] { return content::ReadLevelScenes(content::LevelLibrary::Directories()); });
#endif
  if (!o.headless && !HasDisplay()) {
    Log::Warning("No display: running the game headless in real time (Ctrl+C stops)");
  } else if (!o.headless) {
    s.window = std::make_unique<frontend::Window>();
    if (!s.window->Open({.width = width, .height = height, .vsync = o.vsync, .programCache = o.programCache})) {
      Log::Warning("No window could be opened: running the game headless in real time (Ctrl+C stops)");
      s.window.reset();
    }
  }
  if (!s.window) Screen::SetSize(o.width, o.height);
#ifndef __EMSCRIPTEN__
  // The browser's page has installed its own.
  if (s.window) engine::SetDeviceBackend(&s.device);
#endif
  const auto& [left, top, right, bottom] = o.safeArea;
  if (!Screen::SetSafeInsets({static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                              static_cast<float>(bottom)}))
    Log::Warning("The safe area leaves no screen: ignored");
  content::ShowTuningTab(o.tuning);
  s.dumps = o.uiDumps;
  std::sort(s.dumps.begin(), s.dumps.end());
  // Without a window of its own a non-headless run still keeps to the clock, so it sounds right.
  s.paced = !o.headless && !s.window;
  s.shots = o.screenshots;
  std::sort(s.shots.begin(), s.shots.end());

  if (!s.replay) s.stores.emplace(o.dataDir);
  using Output = engine::AudioSettings::Output;
  world.AddSystem<engine::AudioMixer>(
      engine::AudioSettings{o.headless ? Output::Loopback : Output::Speakers, o.audioOut});
  engine::InputSystem& input = engine::InputOf(world);
#ifndef __EMSCRIPTEN__
  if (levels.valid()) app::RegisterScenes(world, levels.get());
  else app::RegisterScenes(world);
#else
  app::RegisterScenes(world);
#endif
  if (s.replay) {
    std::string error;
    if (!s.replay->Begin(world, error)) {
      Log::Error("Cannot show the recording: {0}", error);
      s.exitCode = 2;
      return false;
    }
  } else {
    if (!world.RequestLoad(o.scene)) {
      s.exitCode = 1;
      return false;
    }
    if (!s.stores->dir().empty()) {
      s.recorder = &world.AddSystem<ReplayRecorder>(s.stores->dir() / "replays");
      input.SetTap(s.recorder);
    }
    world.AddSystem<DailyPreparer>(world, !s.window, o.daily);
  }
  if (o.autoplay) s.autopilot.emplace(o.pilot, o.seed.value_or(1));
  if (!o.script.empty()) {
    if (s.autopilot) s.autopilot->PlayOneLevel();
    s.script.emplace();
    if (!s.script->Load(o.script)) {
      Log::Error(s.script->Error());
      s.exitCode = 2;
      return false;
    }
  }
  s.next = s.last = std::chrono::steady_clock::now();
  s.running = true;
  return true;
}

bool GameLoop::Frame() {
  State& s = *s_;
  if (!s.running || s.finished || Finished(s.o, *s.world, s.frames)) return false;
  engine::World& world = *s.world;
  float dt = kHeadlessFrame;
  if (s.window) {
    if (!s.window->PumpEvents()) return false;
    // A shown recording replays the window's calls as they were made; the ones made now are not its.
    if (s.window->TakePauseRequest()) Background();
    if (s.window->TakeEscape() && !s.replay) {
      if (s.recorder) s.recorder->NoteWindow(ReplayEvent::Kind::Escape);
      HandleEscape();
    }
    auto now = std::chrono::steady_clock::now();
    // A stall (a dragged window, a debugger, a hidden page) must not turn into a leap of game time.
    dt = std::clamp(std::chrono::duration<float>(now - s.last).count(), kShortestFrame, kLongestFrame);
    s.last = now;
    // While the picture fades out before a scene change, the game waits: nothing of it moves on.
    if (!s.fade.WorldRuns()) {
      s.fade.Advance(dt, world.loadPending());
      Show(world);
      return true;
    }
  }
  if (s.replay && !s.replay->Done()) {
    dt = s.replay->Feed();
  } else if (s.replay) {
    if (s.replayEnded < 0) s.replayEnded = world.unscaledTime();
    if (world.unscaledTime() - s.replayEnded >= kReplayTail) return false;
    dt = kHeadlessFrame;
  }
  // With a script as well, the autopilot waits for its last command: the script works the screens, the
  // autopilot then plays the level they started, and the run ends once it is won.
  if (s.autopilot && (!s.script || s.script->Done())) s.autopilot->Tick();
  if (s.script) {
    s.script->Tick();
    if (s.script->Failed()) {
      Log::Error(s.script->Error());
      s.exitCode = 1;
      return false;
    }
  }
  auto simStart = std::chrono::steady_clock::now();
  world.AdvanceFrame(dt);
  PlayerPrefs::Pump();
  AnalyticsService::Pump();
  ++s.frames;
  for (; s.nextDump < s.dumps.size() && world.unscaledTime() >= s.dumps[s.nextDump].first - 1e-6; ++s.nextDump)
    WriteUiDump(s.dumps[s.nextDump].second);
  if (!s.window)
    for (; ShotDue(world); ++s.nextShot) SaveOffscreen(world, s.shots[s.nextShot].second);
  if (s.window) {
    s.window->SetSimulationMs(
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - simStart).count());
    s.fade.Advance(dt, world.loadPending());
    Show(world);
  } else if (s.paced) {
    s.next += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(s.next);
  }
  return true;
}

void GameLoop::Show(const engine::World& world) {
  State& s = *s_;
  if (!s.fade.ShowFrame()) return;
  s.window->SetCover(s.fade.cover());
  s.window->Draw(world);
  for (; ShotDue(world); ++s.nextShot) s.window->SaveScreenshot(s.shots[s.nextShot].second);
  s.window->Present();
  s.pictureShown = true;
}

bool GameLoop::ShotDue(const engine::World& world) const {
  const State& s = *s_;
  return s.nextShot < s.shots.size() && world.unscaledTime() >= s.shots[s.nextShot].first - 1e-6;
}

void GameLoop::SaveOffscreen(const engine::World& world, const std::string& path) {
  State& s = *s_;
  if (!s.offscreen) s.offscreen = std::make_unique<frontend::OffscreenRenderer>();
  const frontend::Picture p = s.offscreen->Draw(world, Screen::width(), Screen::height());
  if (p.rgb.empty()) {
    Log::Warning("Screenshot {0} not written: no window, and no picture can be drawn without one", path);
    return;
  }
  if (frontend::WritePng(path, p.width, p.height, p.rgb, false)) Log::Info("Screenshot written to {0}", path);
}

bool GameLoop::PictureShown() const { return s_->pictureShown; }

const engine::StateHash& GameLoop::FinalState() const { return s_->finalState; }

void GameLoop::Background() {
  State& s = *s_;
  if (!s.running || s.finished || s.replay) return;
  if (s.recorder) s.recorder->NoteWindow(ReplayEvent::Kind::Background);
  PauseForBackground();
  PlayerPrefs::Save();
  // A hidden page or a phone's app in the background may be ended without a word: the visit's events go too.
  if (engine::CurrentAnalytics().IsInitialized()) engine::CurrentAnalytics().Commit();
}

int GameLoop::Finish() {
  State& s = *s_;
  if (s.finished) return s.exitCode;
  s.finished = true;
  if (s.running) {
    s.finalState = engine::HashState(*s.world);
    s.world->Quit();
    PlayerPrefs::Save();
    AnalyticsService::Shutdown();
  }
  s.stores.reset();
  s.inWorld.reset();
  s.world.reset();
#ifndef __EMSCRIPTEN__
  if (s.window) engine::SetDeviceBackend(nullptr);
#endif
  Log::SetFile("");
  return s.exitCode;
}

}  // namespace app
