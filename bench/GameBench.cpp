// The real game, built headless exactly as the app builds it (loopback mixer, input system, every scene, save
// and analytics stores in memory), with the autopilot playing level 3, and level 6 when there is one, for 60 s
// of game time. Reports the cost of one frame (median and 99th percentile) and the heap allocations per frame
// after the first 2 s, split into frames where something happened (a pick-up, a resource change, a hit, a
// checkpoint, a respawn, a change of view, a state change, a scene load, objects created or removed, objects
// shown or hidden) and all other frames, which must allocate nothing. The autopilot's own allocations are
// counted apart: it is the player's hands, not the game.
//
// With ROLLWAY_TRACE_ALLOCS set, every allocation of a quiet frame is printed with its call stack as offsets
// into each module; `addr2line -C -f -e <module> <offsets>` names the callers.

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "app/SceneList.h"
#include "content/LevelLibrary.h"
#include "core/GameStateManager.h"
#include "engine/AnalyticsStore.h"
#include "engine/AudioMixer.h"
#include "engine/InputSystem.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "level/CameraFollow.h"
#include "level/CheckpointManager.h"
#include "platform/AnalyticsService.h"
#include "platform/Calendar.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "profile/Player.h"

namespace {

std::atomic<long> allocations{0};

// Call stacks of the allocations of the frame being traced; a fixed store, so tracing allocates nothing.
constexpr int kTraceDepth = 24;
constexpr int kTraceSlots = 64;
struct TracedAllocation {
  std::size_t size;
  int depth;
  void* stack[kTraceDepth];
};
TracedAllocation traced[kTraceSlots];
std::atomic<int> tracedCount{0};
std::atomic<bool> tracing{false};

}  // namespace

// Counting every heap allocation needs our own operator new; GCC cannot see that it pairs with the matching
// delete below and warns about a mismatch that is not there.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (tracing.load(std::memory_order_relaxed)) {
    int slot = tracedCount.fetch_add(1, std::memory_order_relaxed);
    if (slot < kTraceSlots) {
      traced[slot].size = n;
      traced[slot].depth = backtrace(traced[slot].stack, kTraceDepth);
    }
  }
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 3600;  // 60 s at 60 frames per second
constexpr int kWarmup = 120;   // the first 2 s: the menu, the first press, the level coming up

// Counts what the game announces; a frame in which any count moves had an event.
struct EventCounter {
  long count = 0;
  void Any() { ++count; }
  void Pick(PickType) { ++count; }
  void Resource(::Resource) { ++count; }
  void State(GameState) { ++count; }
};

// What a frame is compared by to tell whether something happened in it.
struct Snapshot {
  long events = 0;
  int scene = -1;
  int checkpoint = -1;
  float view = 0;
  size_t objects = 0;
  size_t active = 0;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const engine::World& world, const EventCounter& counter) {
  Snapshot s;
  s.events = counter.count;
  s.scene = world.ActiveSceneIndex();
  if (CheckpointManager* manager = CheckpointManager::Instance.Get()) s.checkpoint = manager->lastIndex;
  if (Camera* camera = Camera::main())
    if (auto* follow = camera->gameObject().GetComponent<CameraFollow>()) s.view = follow->newAngle;
  s.objects = world.Objects().size();
  for (const auto& obj : world.Objects()) s.active += obj->activeInHierarchy();
  return s;
}

void PrintTrace(int frame) {
  const int n = std::min(tracedCount.load(), kTraceSlots);
  for (int i = 0; i < n; ++i) {
    std::printf("quiet frame %d allocated %zu bytes:", frame, traced[i].size);
    for (int d = 1; d < traced[i].depth; ++d) {
      Dl_info info{};
      if (dladdr(traced[i].stack[d], &info) && info.dli_fname) {
        const char* name = std::strrchr(info.dli_fname, '/');
        std::printf(" %s+%#lx", name ? name + 1 : info.dli_fname,
                    static_cast<unsigned long>(static_cast<char*>(traced[i].stack[d]) -
                                               static_cast<char*>(info.dli_fbase)));
      } else {
        std::printf(" %p", traced[i].stack[d]);
      }
    }
    std::printf("\n");
  }
}

// Two passes play the same minute (the game is deterministic from its seeds): one times the frames as a
// headless run plays them, the other tells quiet frames from frames with an event, which needs a look at every
// object before and after each frame. That look is kept out of the timed pass: it walks the whole world
// between two frames and so left each timed frame starting from cold caches.
enum class Pass { Timing, Allocations };

struct Figures {
  size_t measured = 0;
  std::vector<double> perFrame = std::vector<double>(kFrames);
  engine::FrameProfile profile;
  long quietAllocs = 0, eventAllocs = 0, eventFrames = 0, quietAllocating = 0, pilotAllocs = 0;
  int levelsWon = 0;
};

// Plays `level` from its menu: the warm-up, then the measured minute.
void PlayLevel(benchmark::State& state, engine::World& world, int level, Pass pass, bool trace, Figures& out,
               const EventCounter& counter) {
  world.AddSystem<engine::AudioMixer>(engine::AudioSettings{engine::AudioSettings::Output::Loopback, ""});
  engine::InputOf(world);
  app::RegisterScenes(world);
  if (!world.RequestLoad(level)) {
    state.SkipWithError("the level cannot be loaded");
    return;
  }
  app::Autopilot autopilot;
  auto frame = [&] {
    world.AdvanceFrame(kFrame);
    AnalyticsService::Pump();
  };
  for (int i = 0; i < kWarmup; ++i) {
    autopilot.Tick();
    frame();
  }

  if (pass == Pass::Timing) world.SetProfile(&out.profile);
  // The autopilot ends the run early when the game is over or a level cannot be won.
  for (int i = 0; i < kFrames && !world.quitRequested(); ++i, ++out.measured) {
    // The autopilot stands in for the player's hands: what it allocates (its log lines on a lost ball) is
    // counted apart from the game's frame.
    const long pilotBefore = allocations.load();
    autopilot.Tick();
    out.pilotAllocs += allocations.load() - pilotBefore;
    if (pass == Pass::Timing) {
      const auto t0 = std::chrono::steady_clock::now();
      frame();
      out.perFrame[static_cast<size_t>(i)] =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      continue;
    }
    const Snapshot before = Take(world, counter);
    tracedCount = 0;
    tracing = trace;
    const long allocsBefore = allocations.load();
    frame();
    const long allocs = allocations.load() - allocsBefore;
    tracing = false;
    if (Take(world, counter) == before) {
      out.quietAllocs += allocs;
      if (allocs > 0) {
        ++out.quietAllocating;
        if (trace) PrintTrace(kWarmup + i);
      }
    } else {
      ++out.eventFrames;
      out.eventAllocs += allocs;
    }
  }
  world.SetProfile(nullptr);
  out.levelsWon = autopilot.LevelsWon();
  if (out.measured == 0) state.SkipWithError("the run ended before the level was played");
  world.Quit();
}

// One pass from a fresh game: the same seeds, date, player and empty stores each time.
void RunPass(benchmark::State& state, int level, Pass pass, bool trace, Figures& out) {
  engine::PrefsStore prefs;
  engine::AnalyticsStore analytics;
  EventCounter counter;
  // The listeners go with the World.
  engine::World world;
  engine::World::Scope inWorld(world);
  Random::InitState(7);
  Calendar::SetToday(20261223);
  engine::SetCurrentPrefs(&prefs);
  engine::SetCurrentAnalytics(&analytics);
  Player::OnPickUp.Add(&counter, &EventCounter::Pick);
  Player::OnResourceChange.Add(&counter, &EventCounter::Resource);
  Player::OnHit.Add(&counter, &EventCounter::Any);
  CheckpointManager::OnPlayerSpawn.Add(&counter, &EventCounter::Any);
  GameStateManager::OnAfterStateChanged.Add(&counter, &EventCounter::State);
  PlayLevel(state, world, level, pass, trace, out, counter);
  AnalyticsService::Shutdown();
}

void Report(benchmark::State& state, int level, Figures& timed, const Figures& counted) {
  const size_t measured = timed.measured;
  double wall = 0;
  for (size_t i = 0; i < measured; ++i) wall += timed.perFrame[i];
  std::sort(timed.perFrame.begin(), timed.perFrame.begin() + static_cast<long>(measured));
  const double median = timed.perFrame[measured / 2], p99 = timed.perFrame[measured * 99 / 100];
  const long quietFrames = std::max(1L, static_cast<long>(counted.measured) - counted.eventFrames);
  const double perEvent = counted.eventFrames ? static_cast<double>(counted.eventAllocs) /
                                                    static_cast<double>(counted.eventFrames)
                                              : 0.0;
  state.counters["median_frame_us"] = median * 1e6;
  state.counters["p99_frame_us"] = p99 * 1e6;
  state.counters["allocs_per_quiet_frame"] =
      static_cast<double>(counted.quietAllocs) / static_cast<double>(quietFrames);
  state.counters["allocs_per_event_frame"] = perEvent;
  state.counters["event_frames"] = static_cast<double>(counted.eventFrames);
  std::printf("level %d, %zu frames measured: frame median %.1f us, p99 %.1f us; %ld quiet frames: %ld allocations "
              "in %ld of them; %ld frames with an event: %.1f allocations per frame; levels won %d; the autopilot "
              "allocated %ld times\n",
              level, measured, median * 1e6, p99 * 1e6, quietFrames, counted.quietAllocs, counted.quietAllocating,
              counted.eventFrames, perEvent, counted.levelsWon, counted.pilotAllocs);
  const double simulatedPerWall = static_cast<double>(measured) * kFrame / wall;
  state.counters["sim_seconds_per_wall_second"] = simulatedPerWall;
  std::printf("level %d: %.0f simulated seconds per wall second (target at least 1000: the frame median under "
              "16.7 us); mean per frame by phase:",
              level, simulatedPerWall);
  const engine::FrameProfile& profile = timed.profile;
  for (size_t p = 0; p < engine::FrameProfile::kCount; ++p)
    std::printf("%s %s %.2f us", p ? "," : "", engine::FrameProfile::kNames[p],
                profile.seconds[p] * 1e6 / static_cast<double>(std::max(1L, profile.frames)));
  std::printf("\n");
}

void BM_GameLevel(benchmark::State& state, int level) {
  const bool trace = std::getenv("ROLLWAY_TRACE_ALLOCS") != nullptr;
  Log::SetQuiet(true);
  for (auto _ : state) {
    Figures timed, counted;
    RunPass(state, level, Pass::Allocations, trace, counted);
    RunPass(state, level, Pass::Timing, false, timed);
    if (timed.measured == 0 || counted.measured == 0) break;
    if (timed.measured != counted.measured)
      std::printf("level %d: the two passes played %zu and %zu frames; the game did not replay the same\n", level,
                  timed.measured, counted.measured);
    Report(state, level, timed, counted);
  }
  Log::SetQuiet(false);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  for (int level : {3, 6}) {
    if (content::LevelLibrary::FileOf(level).empty()) continue;
    benchmark::RegisterBenchmark(("BM_GameLevel/" + std::to_string(level)).c_str(), BM_GameLevel, level)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
