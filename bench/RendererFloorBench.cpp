// What drawing in a window costs in memory before the game adds anything, to set the game's own figure
// against: (0) an SDL window with an OpenGL 3.3 core context drawing one triangle with one small program, the
// least any renderer on this driver can do; (1) the game's renderer (every program, mesh, texture and the
// font) drawing a scene with only a camera and its sky. Each case runs 120 frames in a child process of its
// own, so each peak resident figure is that case's alone. Run it as WindowBench: under
// `xvfb-run -a -s "-screen 0 1080x1920x24"` with LP_NUM_THREADS=2.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Allocator.h"
#include "engine/World.h"
#include "frontend/Gl.h"
#include "frontend/Shader.h"
#include "frontend/Window.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"

namespace {

constexpr int kWidth = 540, kHeight = 960, kFrames = 120;

constexpr const char* kVertex = R"(
void main() {
  vec2 p = vec2(float(gl_VertexID % 2) * 4.0 - 1.0, float(gl_VertexID / 2) * 4.0 - 1.0);
  gl_Position = vec4(p, 0.0, 1.0);
}
)";
constexpr const char* kFragment = R"(
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(0.3, 0.6, 0.9, 1.0); }
)";

bool DrawBareTriangle() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                        SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window) || !frontend::gl::Load()) return false;
  SDL_GL_SetSwapInterval(0);
  frontend::Shader shader;
  if (!shader.Build("floor", kVertex, kFragment)) return false;
  GLuint vao = 0;
  frontend::gl::GenVertexArrays(1, &vao);
  frontend::gl::BindVertexArray(vao);
  shader.Use();
  for (int i = 0; i < kFrames; ++i) {
    frontend::gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    frontend::gl::DrawArrays(GL_TRIANGLES, 0, 3);
    SDL_GL_SwapWindow(window);
  }
  return true;
}

bool DrawEmptyScene() {
  engine::TuneAllocator();
  engine::World world;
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
