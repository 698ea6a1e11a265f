// Draws a fixture level in a real window with vsync off: 120 track pieces, 150 coins, 20 spiked walls, arches
// and a rolling ball, the sky, shadows and a HUD canvas. Reports the frame's simulation and drawing time (median,
// 99th percentile and the slowest frame after the first second) at phone and tablet sizes, the time from opening
// the window to the first frame shown, and the process's peak resident memory. With effects on (third argument
// 1) a busy run of play's feedback goes on all the while: a coin burst every quarter second, a booster aura
// every frame, a lost ball every second and confetti every two, so the difference of the two runs' drawing
// times is what the effects cost; it also counts heap allocations a frame. A fourth argument names a world
// (1 to 6; 0 for none): the track is then painted in that world's colours with its running pattern, under its
// sky, with its scenery round it, as a level of that world is. Each case prints its frames a second (from the
// median frame) beside its target: 150 at 540 x 960, 60 at 1080 x 1920. Needs a display: run it under
// `xvfb-run -a -s "-screen 0 1080x1920x24"` (with LP_NUM_THREADS=2 for the figures in the README).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "CountingNew.h"
#include "content/Palette.h"
#include "content/Scenery.h"
#include "content/TrackPath.h"
#include "content/Worlds.h"
#include "engine/Allocator.h"
#include "engine/World.h"
#include "engine/ParticleSystem.h"
#include "frontend/Window.h"
#include "level/PlayFeedback.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/Rigidbody.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"

namespace {

std::shared_ptr<Material> Paint(Color c, const std::string& texture = "") {
  auto m = std::make_shared<Material>();
  m->color = c;
  m->texture = texture;
  m->secondary = Color::Black();
  return m;
}

void Piece(MeshKind kind, const Vec3& at, const Vec3& scale, const std::shared_ptr<Material>& m, bool collider) {
  GameObject& o = GameObject::Create("Piece");
  o.transform().SetPosition(at);
  o.transform().SetLocalScale(scale);
  auto& mr = o.AddComponent<MeshRenderer>();
  mr.mesh = kind;
  mr.material = m;
  if (collider) o.AddComponent<BoxCollider>();
}

void BuildLevel(int world) {
  auto track = world ? content::Palette::Get("track") : Paint({0.8f, 0.82f, 0.86f, 1});
  auto coin = Paint({1, 0.8f, 0.1f, 1}), spikes = Paint({0.6f, 0.6f, 0.65f, 1});
  for (int i = 0; i < 120; ++i)
    Piece(world ? MeshKind::Box : MeshKind::RoundedBox, {0, -0.25f, i * 2.0f}, {4, 0.5f, 2}, track, true);
  if (world) {
    std::vector<content::TrackPoint> line;
    for (int i = 0; i < 120; ++i) line.push_back({.position = {0, 0.5f, i * 2.0f}, .width = 2});
    content::BuildScenery(content::Worlds::Get(world), line, 21);
  }
  for (int i = 0; i < 150; ++i) Piece(MeshKind::Torus, {(i % 3 - 1) * 1.2f, 0.8f, 3.0f + i * 1.5f}, {0.6f, 0.6f, 0.6f}, coin, false);
  for (int i = 0; i < 20; ++i) Piece(MeshKind::Spikes, {i % 2 ? 1.0f : -1.0f, 0.5f, 10.0f + i * 11}, {1.5f, 1, 0.5f}, spikes, false);
  for (int i = 0; i < 4; ++i) Piece(MeshKind::Arch, {0, 1.5f, 40.0f + i * 50}, {4.5f, 3, 1}, Paint({0.2f, 0.8f, 0.3f, 1}), false);
  GameObject& ball = GameObject::Create("Ball");
  ball.transform().SetPosition({0, 0.5f, 0});
  auto& mr = ball.AddComponent<MeshRenderer>();
  mr.mesh = MeshKind::Sphere;
  mr.material = Paint({1, 1, 1, 1}, "skin/soccer");
  ball.AddComponent<SphereCollider>();
  ball.AddComponent<Rigidbody>().SetVelocity({0, 0, 6});
  GameObject& cam = GameObject::Create("Camera");
  cam.SetTag("MainCamera");
  cam.AddComponent<Camera>();
  cam.transform().SetPosition({0, 3, -5});
  cam.transform().LookAt({0, 0.5f, 2});
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>();
  for (int i = 0; i < 6; ++i) {
    GameObject& w = GameObject::Create("Widget", &canvas.transform());
    w.AddComponent<RectTransform>().Place({0.15f + 0.14f * i, 0.95f}, {130, 130});
    w.AddComponent<Image>().sprite = i % 2 ? "coin" : "panel";
  }
  GameObject& text = GameObject::Create("Coins", &canvas.transform());
  text.AddComponent<RectTransform>().Place({0.5f, 0.88f}, {600, 100});
  text.AddComponent<Label>().text = "Level 7   123 coins";
}

// One frame's share of the busy run of effects.
void Effects(int frame) {
  const Vec3 ahead{0, 0.8f, 6.0f + static_cast<float>(frame % 120) * 0.1f};
  PlayFeedback::Aura({0, 0.5f, 0}, 0.5f, PickType::Shield);
  if (frame % 15 == 0) PlayFeedback::Coin(ahead);
  if (frame % 60 == 0) PlayFeedback::BallLost(ahead + Vec3{1, 0, 2});
  if (frame % 120 == 0) PlayFeedback::Finish(ahead + Vec3{0, 0, 8});
}

void DrawFrames(benchmark::State& state) {
  // The game sets its allocator up this way before opening its window; its memory figure depends on it.
  engine::TuneAllocator();
  using Clock = std::chrono::steady_clock;
  const auto opening = Clock::now();
  const int look = static_cast<int>(state.range(3));
  if (look) {
    const content::WorldLook& w = content::Worlds::Get(look);
    content::Palette::ApplyTheme(w.theme);
    RenderSettings::SetSkybox(content::Palette::Skies()[static_cast<size_t>(w.sky)]);
  }
  engine::World world;
  engine::World::Scope inWorld(world);
  world.Build([look] { BuildLevel(look); });
  frontend::Window window;
  if (!window.Open({.width = static_cast<int>(state.range(0)), .height = static_cast<int>(state.range(1)),
                    .vsync = false, .resizable = false})) {
    state.SkipWithError("no window (run under xvfb-run)");
    return;
  }
  std::vector<double> drawMs, simMs;
  drawMs.reserve(static_cast<size_t>(state.max_iterations));
  simMs.reserve(static_cast<size_t>(state.max_iterations));
  double firstFrameMs = 0;
  const bool effects = state.range(2) != 0;
  int frame = 0;
  long allocations = 0;
  double particles = 0;
  for (auto _ : state) {
    window.PumpEvents();
    const long allocationsBefore = bench::allocations.load();
    if (effects) Effects(frame);
    auto t0 = Clock::now();
    world.AdvanceFrame(1.0f / 60);
    auto t1 = Clock::now();
    window.Draw(world);
    window.Present();
    auto t2 = Clock::now();
    if (drawMs.empty()) firstFrameMs = std::chrono::duration<double, std::milli>(t2 - opening).count();
    simMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    drawMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    // Past the first second the pools and buffers are warm.
    if (++frame > 60) {
      allocations += bench::allocations.load() - allocationsBefore;
      particles += static_cast<double>(engine::ParticlesOf(world).particles().size());
    }
  }
  auto pct = [](std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
  };
  state.counters["draw_median_ms"] = pct(drawMs, 0.5);
  state.counters["draw_p99_ms"] = pct(drawMs, 0.99);
  state.counters["sim_median_ms"] = pct(simMs, 0.5);
  state.counters["sim_p99_ms"] = pct(simMs, 0.99);
  // The slowest whole frame once the first second (60 frames) is over.
  double worst = 0;
  for (size_t i = 60; i < drawMs.size(); ++i) worst = std::max(worst, drawMs[i] + simMs[i]);
  state.counters["worst_frame_ms"] = worst;
  state.counters["first_frame_ms"] = firstFrameMs;
  const double counted = std::max(frame - 60, 1);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / counted;
  state.counters["particles_mean"] = particles / counted;
  // The frames a second a player would see, from the median whole frame, beside the target for the size.
  const double fps = 1000.0 / std::max(pct(drawMs, 0.5) + pct(simMs, 0.5), 1e-3);
  const double target = state.range(0) == 540 ? 150 : state.range(0) == 1080 ? 60 : 0;
  state.counters["fps"] = fps;
  state.counters["fps_target"] = target;
  state.counters["fps_met"] = fps >= target ? 1 : 0;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

// The busiest world is the towers' (three parts a shape, glowing bands).
BENCHMARK(DrawFrames)
    ->Args({540, 960, 0, 0})
    ->Args({540, 960, 1, 0})
    ->Args({720, 1280, 0, 0})
    ->Args({1080, 1920, 0, 0})
    ->Args({540, 960, 0, 5})
    ->Args({1080, 1920, 0, 5})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
