// What drawing in a window costs in memory before the game adds anything, to set the game's own figure
// against: (0) an SDL window with an OpenGL 3.3 core context drawing one triangle with one small program, the
// least any renderer on this driver can do; (1) the game's renderer (every program, mesh, texture and the
// font) drawing a scene with only a camera and its sky. Each case runs 120 frames in a child process of its
// own, so each peak resident figure is that case's alone. Run it as WindowBench: under
// `xvfb-run -a -s "-screen 0 1080x1920x24"` with LP_NUM_THREADS=2.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BareTriangle.h"
#include "engine/Allocator.h"
#include "engine/World.h"
#include "frontend/Window.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"

namespace {

constexpr int kWidth = 540, kHeight = 960, kFrames = 120;

bool DrawBareTriangle() { return bench::DrawBareTriangle(kWidth, kHeight, kFrames); }

bool DrawEmptyScene() {
  engine::TuneAllocator();
  engine::World world;
  engine::World::Scope inWorld(world);
  world.Build([] {
    GameObject& cam = GameObject::Create("Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
  });
  frontend::Window window;
  if (!window.Open({.width = kWidth, .height = kHeight, .vsync = false, .resizable = false})) return false;
  for (int i = 0; i < kFrames; ++i) {
    window.PumpEvents();
    world.AdvanceFrame(1.0f / 60);
    window.Draw(world);
    window.Present();
  }
  return true;
}

// Runs the case in a child and returns the child's peak resident memory in MB, or a negative number when it
// could not draw (no display).
double PeakOfChild(bool (*drawCase)()) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    double mb = -1;
    if (drawCase()) {
      rusage usage{};
      getrusage(RUSAGE_SELF, &usage);
      mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
    (void)!write(fds[1], &mb, sizeof mb);
    _exit(0);
  }
  close(fds[1]);
  double mb = -1;
  if (child < 0 || read(fds[0], &mb, sizeof mb) != static_cast<ssize_t>(sizeof mb)) mb = -1;
  close(fds[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return mb;
}

void Floor(benchmark::State& state) {
  bool (*const cases[])() = {DrawBareTriangle, DrawEmptyScene};
  double mb = -1;
  for (auto _ : state) mb = PeakOfChild(cases[state.range(0)]);
  if (mb < 0) state.SkipWithError("no window (run under xvfb-run)");
  state.counters["peak_rss_mb"] = mb;
}

}  // namespace

BENCHMARK(Floor)->ArgName("case")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
