// One fixture level played for 60 s of game time, headless: a ball rolling down a lane under pushes, 100 coins
// (a fifth of them in its lane, the rest spinning beside it), 10 spiked walls shuttling beside the lane, and the
// booster HUD with a magnet countdown draining all the way. Reports the cost of one frame (median and 99th
// percentile) and the heap allocations per frame after warm-up, split into frames where something was picked up
// or a coin removed (the pick routine and the removal allocate by design) and all other frames, which must
// allocate nothing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "boosters/BoosterEffects.h"
#include "boosters/BoostersUI.h"
#include "boosters/CoinLogic.h"
#include "engine/World.h"
#include "level/BallHealth.h"
#include "level/SpikeWall.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Rigidbody.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "profile/Player.h"

#include "CountingNew.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Pushes the ball down the lane and puts it back at the start when it reaches the end.
class Roll : public Component {
 public:
  void FixedUpdate() override {
    auto& rb = *gameObject().GetComponent<Rigidbody>();
    rb.AddForce({0, 0, 0.4f}, ForceMode::Impulse);
    if (transform().position().z > 190) {
      transform().SetPosition({0, 0.5f, 0});
      rb.SetVelocity({});
    }
  }
};

// Counts coin picks so frames with a pick can be told apart.
struct PickCounter {
  long picks = 0;
  void Picked(PickType) { ++picks; }
};

GameObject& Glow(Transform& parent) {
  GameObject& glow = GameObject::Create("Glow", &parent);
  glow.AddComponent<Image>().type = Image::Type::Filled;
  return glow;
}

BoosterButton& HudButton(const char* name, PickType type, Transform& parent) {
  GameObject& obj = GameObject::Create(name, &parent);
  obj.AddComponent<Button>();
  auto& label = GameObject::Create("Count", &obj.transform()).AddComponent<Label>();
  GameObject& glow = Glow(obj.transform());
  auto& button = obj.AddComponent<BoosterButton>();
  button.type = type;
  button.glow = &glow;
  button.counterText = &label;
  return button;
}

void BuildLevel() {
  GameObject& ground = GameObject::Create("Ground");
  ground.SetTag("Platform");
  ground.transform().SetPosition({0, -0.5f, 100});
  ground.AddComponent<BoxCollider>().SetSize({12, 1, 210});

  for (int i = 0; i < 100; ++i) {
    GameObject& coin = GameObject::Create("Coin");
    float x = i % 5 == 0 ? 0.0f : ((i % 5) < 3 ? -3.5f : 3.5f);
    coin.transform().SetPosition({x, 0.6f, 5.0f + i * 1.8f});
    auto& trigger = coin.AddComponent<SphereCollider>();
    trigger.SetRadius(0.4f);
    trigger.SetTrigger(true);
    coin.AddComponent<CoinLogic>();
  }
  for (int i = 0; i < 10; ++i) {
    GameObject& wall = GameObject::Create("Wall");
    wall.transform().SetPosition({i % 2 ? -5.0f : 5.0f, 1, 12.0f + i * 18.0f});
    wall.AddComponent<BoxCollider>().SetSize({1, 2, 0.4f});
    wall.AddComponent<Rigidbody>().SetKinematic(true);
    auto& spikes = wall.AddComponent<SpikeWall>();
    spikes.isStatic = false;
    spikes.speed = 2;
    spikes.distance = 3;
    spikes.direction = SpikeWall::Direction::Forward;
  }

  GameObject& ball = GameObject::Create("Ball");
  ball.SetTag("Player");
  ball.transform().SetPosition({0, 0.5f, 0});
  ball.AddComponent<SphereCollider>();
  ball.AddComponent<Rigidbody>().SetMaxAngularVelocity(20);
  ball.AddComponent<BallHealth>();
  GameObject& sphere = GameObject::Create("MagnetSphere", &ball.transform());
  sphere.SetTag("Magnet");
  auto& trigger = sphere.AddComponent<SphereCollider>();
  trigger.SetRadius(1.5f);
  trigger.SetTrigger(true);
  sphere.AddComponent<Rigidbody>().SetKinematic(true);
  sphere.SetActive(false);
  ball.AddComponent<BoosterEffects>().magnetSphere = &sphere;
  ball.AddComponent<Roll>();

  GameObject& hud = GameObject::Create("Boosters");
  auto& ui = hud.AddComponent<BoostersUI>();
  ui.buttons = {&HudButton("Shield", PickType::Shield, hud.transform()),
                &HudButton("Magnet", PickType::Magnet, hud.transform())};
  GameObject& size = GameObject::Create("Size", &hud.transform());
  auto& indicator = size.AddComponent<BoosterSize>();
  indicator.glow = &Glow(size.transform());
  indicator.iconBig = &GameObject::Create("Big", &size.transform());
  indicator.iconSmall = &GameObject::Create("Small", &size.transform());
  ui.boosterSize = &indicator;
}

void BM_LevelSixtySeconds(benchmark::State& state) {
  constexpr int kFrames = 3600;  // 60 s at 60 frames per second
  constexpr int kWarmup = 120;
  std::vector<double> perFrame(kFrames);
  Log::SetQuiet(true);
  for (auto _ : state) {
    for (Resource r : {Resource::Coin, Resource::Life, Resource::Shield, Resource::Magnet}) Player::stash[r] = 0;
    Player::stash[Resource::Life] = 5;
    PickCounter counter;
    Player::OnPickUp.Add(&counter, &PickCounter::Picked);
    engine::World world;
    engine::World::Scope inWorld(world);
    world.Build(BuildLevel);
    world.AdvanceFrame(kFrame);
    // A magnet that lasts the whole run keeps one countdown draining every frame.
    BoosterEffects::Instance->UseBooster(PickType::Magnet, 70);
    for (int i = 0; i < kWarmup; ++i) world.AdvanceFrame(kFrame);

    long quietAllocs = 0, pickAllocs = 0, pickFrames = 0;
    for (int i = 0; i < kFrames; ++i) {
      long allocsBefore = bench::allocations.load();
      long picksBefore = counter.picks;
      size_t objectsBefore = world.Objects().size();
      auto t0 = std::chrono::steady_clock::now();
      world.AdvanceFrame(kFrame);
      perFrame[static_cast<size_t>(i)] = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      long allocs = bench::allocations.load() - allocsBefore;
      if (counter.picks != picksBefore || world.Objects().size() != objectsBefore) {
        ++pickFrames;
        pickAllocs += allocs;
      } else {
        quietAllocs += allocs;
      }
    }
    Player::OnPickUp.Remove(&counter, &PickCounter::Picked);
    std::sort(perFrame.begin(), perFrame.end());
    double median = perFrame[kFrames / 2], p99 = perFrame[kFrames * 99 / 100];
    long quietFrames = kFrames - pickFrames;
    state.counters["median_frame_us"] = median * 1e6;
    state.counters["p99_frame_us"] = p99 * 1e6;
    state.counters["allocs_per_quiet_frame"] = static_cast<double>(quietAllocs) / static_cast<double>(quietFrames);
    state.counters["event_frames"] = static_cast<double>(pickFrames);
    std::printf("frame: median %.1f us, p99 %.1f us; %ld frames without either: %.3f allocations per frame; "
                "%ld frames with a pick-up or a removal (%ld coins): %ld allocations\n",
                median * 1e6, p99 * 1e6, quietFrames, static_cast<double>(quietAllocs) / static_cast<double>(quietFrames),
                pickFrames, counter.picks, pickAllocs);
  }
  Log::SetQuiet(false);
}
BENCHMARK(BM_LevelSixtySeconds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
