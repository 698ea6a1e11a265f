// A level-sized scene stepped for 60 s of game time: one ball rolling under pushes, 400 static boxes,
// 150 spinning coin triggers and 10 kinematic walls moved by code. Reports the wall time per physics
// step (median and 99th percentile), simulated seconds per wall second, and heap allocations per step
// after warm-up (which should be none from the physics side).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/World.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"

#include "CountingNew.h"

namespace {

// Each fixed step adds a sideways velocity, not a position. At 0.02 s a step the offsets sum to
// about 1 - cos(2 * phase), so a wall swings between its starting x and 2 units to the right of
// it, once every 3.1 s or so.
class Shuttle : public Component {
 public:
  float phase = 0;
  void FixedUpdate() override {
    phase += engine::World::kFixedStep;
    transform().Translate({std::sin(phase * 2.0f) * 0.04f, 0, 0}, Space::World);
  }
};

class Spin : public Component {
 public:
  void FixedUpdate() override { transform().Rotate({0, 45 * engine::World::kFixedStep, 0}); }
};

class Roll : public Component {
 public:
  int step = 0;
  void FixedUpdate() override {
    ++step;
    auto& rb = *gameObject().GetComponent<Rigidbody>();
    // The forward push is constant while the sideways one follows a sine with a period of about
    // 628 steps (12.6 s), so the ball weaves across the lane. `step` runs on through a reset, so
    // the weave does not start over.
    rb.AddForce(Vec3{std::sin(step * 0.01f) * 0.3f, 0, 1}, ForceMode::Impulse);
    // The ground ends at z = 205, so the first test catches the ball before it runs off the end,
    // and the second catches it after a fall over a side.
    if (transform().position().z > 190 || transform().position().y < -5) {
      transform().SetPosition({0, 1, 0});
      // Without this the ball would keep its speed from before the move.
      rb.SetVelocity({});
    }
  }
};

void BuildLevel() {
  GameObject& ground = GameObject::Create("Ground");
  ground.transform().SetPosition({0, -0.5f, 100});
  ground.AddComponent<BoxCollider>().SetSize({12, 1, 210});
  for (int i = 0; i < 400; ++i) {
    GameObject& box = GameObject::Create("Box");
    box.SetStatic(true);
    // Even boxes line the right edge and odd ones the left, flush with the ground's sides at x = 6
    // and -6. Boxes on one side are 1 unit apart and 0.45 long, which leaves gaps.
    box.transform().SetPosition({(i % 2 ? -5.5f : 5.5f), 0.5f + (i % 3) * 0.2f, i * 0.5f});
    box.AddComponent<BoxCollider>().SetSize({1, 1, 0.45f});
  }
  for (int i = 0; i < 150; ++i) {
    GameObject& coin = GameObject::Create("Coin");
    coin.transform().SetPosition({((i % 5) - 2) * 1.5f, 0.6f, 2.0f + i * 1.2f});
    auto& s = coin.AddComponent<SphereCollider>();
    s.SetRadius(0.4f);
    s.SetTrigger(true);
    coin.AddComponent<Spin>();
  }
  for (int i = 0; i < 10; ++i) {
    GameObject& wall = GameObject::Create("Wall");
    wall.transform().SetPosition({0, 1, 15.0f + i * 18.0f});
    wall.AddComponent<BoxCollider>().SetSize({3, 2, 0.4f});
    wall.AddComponent<Rigidbody>().SetKinematic(true);
    wall.AddComponent<Shuttle>();
  }
  GameObject& ball = GameObject::Create("Ball");
  ball.SetTag("Player");
  ball.transform().SetPosition({0, 1, 0});
  ball.AddComponent<SphereCollider>();
  ball.AddComponent<Rigidbody>().SetMaxAngularVelocity(20);
  ball.AddComponent<Roll>();
}

void BM_LevelSixtySeconds(benchmark::State& state) {
  constexpr int kSteps = 3000;  // 60 s at 0.02 s
  constexpr int kWarmup = 100;
  // Sized once, before any counting, so storing a sample in the timed loop allocates nothing.
  std::vector<double> perStep(kSteps);
  for (auto _ : state) {
    engine::World world;
    engine::World::Scope inWorld(world);
    world.Build(BuildLevel);
    for (int i = 0; i < kWarmup; ++i) world.AdvanceFrame(engine::World::kFixedStep);
    long before = bench::allocations.load();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) {
      auto t0 = std::chrono::steady_clock::now();
      world.AdvanceFrame(engine::World::kFixedStep);  // exactly one physics step per frame
      perStep[static_cast<size_t>(i)] = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Read before the sort and the printing, so that only the stepping loop is counted.
    long allocs = bench::allocations.load() - before;
    std::sort(perStep.begin(), perStep.end());
    // With 3000 sorted samples these are indices 1500 and 2970, which leaves 29 slower steps above
    // the p99.
    double median = perStep[kSteps / 2], p99 = perStep[kSteps * 99 / 100];
    state.counters["median_step_us"] = median * 1e6;
    state.counters["p99_step_us"] = p99 * 1e6;
    // The 60.0 is kSteps times the 0.02 s step, so it has to change along with kSteps.
    state.counters["sim_s_per_wall_s"] = 60.0 / wall;
    state.counters["allocs_per_step"] = static_cast<double>(allocs) / kSteps;
    std::printf("physics step: median %.1f us, p99 %.1f us; %.0f simulated s per wall s; %.2f allocations per step\n",
                median * 1e6, p99 * 1e6, 60.0 / wall, static_cast<double>(allocs) / kSteps);
  }
}
BENCHMARK(BM_LevelSixtySeconds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
