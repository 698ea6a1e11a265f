// The window's targets, each measured on the real game (the app's own loop, from a fresh save) in a process
// of its own and printed next to its target:
//   - the first complete frame (the menu over the first level, built and drawn), from process start to its
//     buffer swap, with an empty shader cache and again with the cache that run filled;
//   - the slowest frame of each of two level changes (the menu over level 1, then level 2, then level 3);
//   - heap allocations in the frames between the changes, which must be none;
//   - the peak resident memory of that run against the floor of a bare window drawing one triangle, like with
//     like: at the third launch (every later one: each program from its binary, the driver's code for each
//     draw state from its cache) against the floor's run that found its program cached; at the second (the
//     driver still compiles code for a couple of states, now that their programs come from binaries, and adds
//     it to its cache); and at the first (the programs the warm-up builds compiled from source) against the
//     floor's first run.
// Frames are timed at the swap: this program puts its own SDL_GL_SwapWindow in front of SDL's. Run it under
// Xvfb with LP_NUM_THREADS=2, pinned to cores (`taskset -c 4-7`); `--runs N` (default 3) repeats each case and
// prints the spread.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "BareTriangle.h"
#include "CountingNew.h"
#include "app/GameLoop.h"
#include "app/Options.h"
#include "engine/World.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFirstFrameWarm = 0.3, kFirstFrameCold = 0.6, kFrameLimitMs = 50, kMemoryOverFloorMb = 15;
// The result pipe's descriptor in a child.
constexpr int kResultFd = 3;

// Swaps seen so far: when, and the scene shown.
constexpr size_t kMaxSwaps = 8192;
double swapAt[kMaxSwaps];
int swapScene[kMaxSwaps];
size_t swaps = 0;

double Seconds(Clock::time_point t) { return std::chrono::duration<double>(t.time_since_epoch()).count(); }

double PeakResidentMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return -1;
}

void Report(const char* key, double value) { dprintf(kResultFd, "%s %.6f\n", key, value); }

// The game as `rollway --no-vsync` runs it, on a fresh data directory, driven frame by frame.
app::Options GameOptions(const std::string& dataDir) {
  app::Options o;
  o.dataDir = dataDir;
  o.vsync = false;
  o.seed = 7;
  o.today = 20261223;
  // As the game keeps its programs: in the run's cache, beside the driver's.
  o.programCache = app::DefaultProgramCache();
  return o;
}

// Runs the game until its first complete frame is shown.
int FirstFrame(double startedAt, const std::string& dataDir) {
  app::GameLoop loop(GameOptions(dataDir));
  if (!loop.Start()) return 1;
  for (size_t i = 0; loop.Frame(); ++i) {
    const auto first = std::find_if(swapScene, swapScene + swaps, [](int scene) { return scene >= 1; });
    if (first == swapScene + swaps) continue;
    Report("first_swap_s", swapAt[0] - startedAt);
    Report("first_complete_s", swapAt[first - swapScene] - startedAt);
    return 0;
  }
  return 1;
}

// The slowest gap between swaps from the last one before `from` to the last one before `to` (seconds), and
// how many frames after `from` it ended.
double SlowestFrameMs(double from, double to, int* at = nullptr) {
  double worst = 0;
  int counted = 0;
  for (size_t i = 1; i < swaps; ++i) {
    if (swapAt[i] <= from || swapAt[i - 1] >= to) continue;
    ++counted;
    if (const double ms = (swapAt[i] - swapAt[i - 1]) * 1e3; ms > worst) {
      worst = ms;
      if (at) *at = counted;
    }
  }
  return worst;
}

// Asks for a scene from inside a frame, as the game's buttons and its win panel do.
class LevelChange : public Component {
 public:
  int level = 0;
  void Update() override {
    if (level) SceneManager::LoadScene(std::exchange(level, 0));
  }
};

// Shows the menu over level 1, loads level 2 and then level 3 as the game's own loader does, and times them.
int LevelChanges(const std::string& dataDir) {
  app::GameLoop loop(GameOptions(dataDir));
  if (!loop.Start()) return 1;
  constexpr double kSettle = 2.5, kChangeWindow = 1.5;
  double shown = -1, requested[2] = {-1, -1};
  long quietAllocations = 0, quietFrames = 0, allocatingFrames = 0;
  for (;;) {
    const double now = Seconds(Clock::now());
    if (shown < 0 && swaps > 0 && swapScene[swaps - 1] >= 1) shown = swapAt[swaps - 1];
    if (shown >= 0) {
      const double since = now - shown;
      for (int change = 0; change < 2; ++change)
        if (requested[change] < 0 && since >= kSettle * (change + 1)) {
          requested[change] = now;
          engine::World::InScope().Build(
              [level = change + 2] { GameObject::Create("LevelChange").AddComponent<LevelChange>().level = level; });
        }
      if (since >= kSettle * 3) break;
    }
    // Frames a second or more after the menu or a change came up, and before the next change, are quiet.
    const double last = requested[1] >= 0 ? requested[1] : requested[0] >= 0 ? requested[0] : shown;
    const bool quiet = shown >= 0 && now - last >= 1.0 && now - last < kSettle - 0.1;
    const long before = bench::allocations.load();
    if (!loop.Frame()) return 1;
    if (quiet) {
      const long made = bench::allocations.load() - before;
      quietAllocations += made;
      allocatingFrames += made > 0;
      ++quietFrames;
    }
  }
  for (int change = 0; change < 2; ++change) {
    int at = 0;
    Report(change ? "change2_slowest_ms" : "change1_slowest_ms",
           SlowestFrameMs(requested[change], requested[change] + kChangeWindow, &at));
    Report(change ? "change2_slowest_frame" : "change1_slowest_frame", at);
  }
  Report("steady_slowest_ms", SlowestFrameMs(shown + 1.0, requested[0]));
  Report("quiet_frames", static_cast<double>(quietFrames));
  Report("quiet_allocations", static_cast<double>(quietAllocations));
  Report("allocating_frames", static_cast<double>(allocatingFrames));
  Report("peak_mb", PeakResidentMb());
  loop.Finish();
  return 0;
}

int Floor() {
  if (!bench::DrawBareTriangle(540, 960, 120)) return 1;
  Report("peak_mb", PeakResidentMb());
  return 0;
}

int Child(const std::vector<std::string>& args) {
  const std::string& mode = args[0];
  if (mode == "floor") return Floor();
  if (mode == "first" && args.size() == 3) return FirstFrame(std::atof(args[1].c_str()), args[2]);
  if (mode == "changes" && args.size() == 2) return LevelChanges(args[1]);
  return 2;
}

// Runs this program in child mode with `env` added and returns what the child reported; empty when it failed.
std::map<std::string, double> RunChild(const char* self, std::vector<std::string> args,
                                       const std::vector<std::string>& env) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  args.insert(args.begin(), {self, "--child"});
  const std::string startedAt = std::to_string(Seconds(Clock::now()));
  if (args[2] == "first") args.insert(args.begin() + 3, startedAt);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], kResultFd);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    dup2(quiet, 2);
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(self, argv.data());
    _exit(127);
  }
  close(fds[1]);
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  std::map<std::string, double> result;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return result;
  char key[64];
  double value = 0;
  for (const char* p = text.c_str(); std::sscanf(p, "%63s %lf", key, &value) == 2; p = std::strchr(p, '\n') + 1) {
    result[key] = value;
    if (!std::strchr(p, '\n')) break;
  }
  return result;
}

struct Spread {
  std::vector<double> values;
  void Add(double v) { values.push_back(v); }
  double Min() const { return values.empty() ? 0 : *std::min_element(values.begin(), values.end()); }
  double Max() const { return values.empty() ? 0 : *std::max_element(values.begin(), values.end()); }
};

// Every target is a ceiling, met when the highest run is under it.
void Line(const char* what, const Spread& s, const char* unit, double target) {
  std::printf("%-44s %9.3g to %-9.3g %-3s target at most %g %s: %s\n", what, s.Min(), s.Max(), unit, target, unit,
              s.Max() <= target ? "met" : "NOT MET");
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  using Swap = void (*)(SDL_Window*);
  static const auto real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  real(window);
  if (swaps >= kMaxSwaps) return;
  swapAt[swaps] = Seconds(Clock::now());
  swapScene[swaps] = engine::World::AnyInScope() ? engine::World::InScope().ActiveSceneIndex() : -1;
  ++swaps;
}

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "--child") return Child({args.begin() + 1, args.end()});
  int runs = 3;
  if (args.size() == 2 && args[0] == "--runs") runs = std::max(1, std::atoi(args[1].c_str()));
  const char* self = "/proc/self/exe";
  char path[4096] = {};
  if (readlink(self, path, sizeof path - 1) <= 0) return 1;

  namespace fs = std::filesystem;
  const fs::path scratch = fs::temp_directory_path() / ("rollway-window-bench-" + std::to_string(getpid()));
  Spread floorColdMb, floorMb, cold, warm, firstSwap, change1, change2, steady, quietAllocs, peakMb, overFloor,
      secondLaunchOverFloor, firstLaunchOverFloor;
  std::vector<int> slowestAt;
  bool failed = false;
  for (int run = 0; run < runs && !failed; ++run) {
    const fs::path cache = scratch / ("cache" + std::to_string(run));
    fs::create_directories(cache);
    // The driver's cache and the game's (its programs' binaries) both start empty in each run.
    const std::vector<std::string> env = {"MESA_SHADER_CACHE_DIR=" + cache.string(),
                                          "XDG_CACHE_HOME=" + cache.string()};
    // Each pair of runs of a case: the first fills the empty cache, the second finds it warm. The floor is
    // measured both ways, each against the game's figure of the same kind.
    auto floorCold = RunChild(path, {"floor"}, env);
    auto floor = RunChild(path, {"floor"}, env);
    auto coldRun = RunChild(path, {"first", (scratch / ("cold" + std::to_string(run))).string()}, env);
    auto warmRun = RunChild(path, {"first", (scratch / ("warm" + std::to_string(run))).string()}, env);
    auto changes = RunChild(path, {"changes", (scratch / ("changes" + std::to_string(run))).string()}, env);
    auto again = RunChild(path, {"changes", (scratch / ("again" + std::to_string(run))).string()}, env);
    auto later = RunChild(path, {"changes", (scratch / ("later" + std::to_string(run))).string()}, env);
    if (floorCold.empty() || floor.empty() || coldRun.empty() || warmRun.empty() || changes.empty() || again.empty() ||
        later.empty()) {
      failed = true;
      break;
    }
    floorColdMb.Add(floorCold["peak_mb"]);
    floorMb.Add(floor["peak_mb"]);
    cold.Add(coldRun["first_complete_s"]);
    warm.Add(warmRun["first_complete_s"]);
    firstSwap.Add(warmRun["first_swap_s"]);
    change1.Add(changes["change1_slowest_ms"]);
    change2.Add(changes["change2_slowest_ms"]);
    slowestAt.push_back(static_cast<int>(changes["change1_slowest_frame"]));
    slowestAt.push_back(static_cast<int>(changes["change2_slowest_frame"]));
    steady.Add(changes["steady_slowest_ms"]);
    quietAllocs.Add(changes["quiet_allocations"] / std::max(1.0, changes["quiet_frames"]));
    firstLaunchOverFloor.Add(changes["peak_mb"] - floorCold["peak_mb"]);
    secondLaunchOverFloor.Add(again["peak_mb"] - floor["peak_mb"]);
    peakMb.Add(later["peak_mb"]);
    overFloor.Add(later["peak_mb"] - floor["peak_mb"]);
  }
  fs::remove_all(scratch);
  if (failed) {
    std::fprintf(stderr, "a case failed (no display? run under Xvfb)\n");
    return 1;
  }
  std::printf("%d runs, each case in a process of its own; figures from the lowest to the highest run\n", runs);
  Line("first complete frame, empty shader cache", cold, "s", kFirstFrameCold);
  Line("first complete frame, warm shader cache", warm, "s", kFirstFrameWarm);
  std::printf("%-44s %9.3g to %-9.3g s\n", "  (first frame shown, warm)", firstSwap.Min(), firstSwap.Max());
  Line("level change 1 to 2, slowest frame", change1, "ms", kFrameLimitMs);
  Line("level change 2 to 3, slowest frame", change2, "ms", kFrameLimitMs);
  std::printf("%-44s", "  (the slowest frame's place after the request)");
  for (int at : slowestAt) std::printf(" %d", at);
  std::printf("\n%-44s %9.3g to %-9.3g ms\n", "  (slowest frame in the menu, no change)", steady.Min(), steady.Max());
  Line("heap allocations per quiet frame", quietAllocs, "", 0);
  std::printf("%-44s %9.3g to %-9.3g MB (floor %.1f to %.1f MB)\n", "  (peak resident memory)", peakMb.Min(),
              peakMb.Max(), floorMb.Min(), floorMb.Max());
  Line("peak memory above the one-triangle floor", overFloor, "MB", kMemoryOverFloorMb);
  std::printf("%-44s %9.3g to %-9.3g MB\n", "  (the same at a second launch)", secondLaunchOverFloor.Min(),
              secondLaunchOverFloor.Max());
  std::printf("%-44s %9.3g to %-9.3g MB (floor %.1f to %.1f MB)\n", "  (the same at a first launch, both caches empty)",
              firstLaunchOverFloor.Min(), firstLaunchOverFloor.Max(), floorColdMb.Min(), floorColdMb.Max());
  return 0;
}
