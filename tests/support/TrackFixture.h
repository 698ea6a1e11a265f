/*
 * Builds a playable track in a World of its own and lets a test drive it frame by frame. The
 * constructor redirects analytics and log lines into the fixture, resets the player record, builds
 * the scene in one Build and runs a single frame. A test then places the ball, advances time and
 * reads the captured lines or the pointers kept to the scene's objects. The static helpers reach
 * the right scene because the world member stays in scope for the fixture's whole life. The
 * destructor ends the game before it takes the log sink and analytics store away.
 */
#pragma once
// A small level for the track tests: a floor, a ball from the ball template, a checkpoint manager with two
// checkpoints, a finish line, a chase camera, the game state, the settings and the level manager, all on
// the real physics. Tests add their own pieces through `extra`.

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ScopedWorld.h"
#include "boosters/BoosterEffects.h"
#include "core/GameSettings.h"
#include "core/GameStateManager.h"
#include "engine/AnalyticsStore.h"
#include "engine/World.h"
#include "level/BallController.h"
#include "level/BallHealth.h"
#include "level/CameraFollow.h"
#include "level/CheckPoint.h"
#include "level/CheckpointManager.h"
#include "level/FinishTrigger.h"
#include "level/LevelManager.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Rigidbody.h"
#include "profile/Player.h"

namespace track_test {

constexpr float kFrame = 1.0f / 60.0f;

struct CheckpointPlace {
  Vec3 position;
  float spawnAngle;
};

struct TrackOptions {
  Vec3 ballStart{0, 0.5f, 0};
  Vec3 finish{0, 1, 100};
  // The angles differ so that the two checkpoints can be told apart by them.
  std::vector<CheckpointPlace> checkpoints{{{0, 1, 20}, 90}, {{0, 1, 40}, 180}};
  // Builds extra pieces inside the scene.
  std::function<void()> extra;
};

inline GameObject& Box(const std::string& name, const Vec3& position, const Vec3& size, bool trigger = false,
                       Transform* parent = nullptr) {
  GameObject& o = GameObject::Create(name, parent);
  o.transform().SetPosition(position);
  auto& box = o.AddComponent<BoxCollider>();
  box.SetSize(size);
  box.SetTrigger(trigger);
  return o;
}

class TrackScene {
 public:
  // Members are built in declaration order, not in the order written here: world is in scope and
  // analytics_ exists before the store is swapped in and the former one remembered.
  explicit TrackScene(TrackOptions options = {}) : previousAnalytics_(engine::SetCurrentAnalytics(&analytics_)) {
    Log::SetQuiet(true);
    Log::SetSink([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    Player::SetUpFromZero();
    // Kept as a member because the checkpoint manager holds its address; a local would dangle once
    // the constructor returned.
    ballTemplate = Template{"Ball", [](GameObject& root) {
                              root.SetTag("Player");
                              root.AddComponent<SphereCollider>();
                              root.AddComponent<Rigidbody>();
                              root.AddComponent<BallController>();
                              root.AddComponent<BallHealth>();
                              root.AddComponent<BoosterEffects>();
                            }};
    world.Build([&] {
      GameObject::Create("Settings").AddComponent<GameSettings>();
      states = &GameObject::Create("States").AddComponent<GameStateManager>();
      // Centred at height -0.5 and 1 thick, the floor has its top at 0. Along z it runs from -50
      // to 150, which covers the default start, checkpoints and finish.
      Box("Floor", {0, -0.5f, 50}, {10, 1, 200});
      GameObject& cam = GameObject::Create("Main Camera");
      cam.SetTag("MainCamera");
      cam.AddComponent<Camera>();
      cam.AddComponent<CameraFollow>();
      balls = &GameObject::Create("Balls");
      GameObject::Instantiate(ballTemplate, options.ballStart, Quat::Identity(), &balls->transform());
      GameObject& managerObject = GameObject::Create("Checkpoints");
      manager = &managerObject.AddComponent<CheckpointManager>();
      manager->ballTemplate = &ballTemplate;
      manager->player = balls;
      for (size_t i = 0; i < options.checkpoints.size(); ++i) AddCheckpoint(managerObject, i, options.checkpoints[i]);
      // As wide as the floor, so a ball can't roll past beside it. With the default place it spans
      // z 99.5 to 100.5 and heights 0 to 2.
      finish = &Box("Finish", options.finish, {10, 2, 1}, true);
      finish->SetTag("Finish");
      finish->AddComponent<FinishTrigger>();
      level = &GameObject::Create("Level").AddComponent<LevelManager>();
      // Runs last inside the Build, so extra pieces can find everything built above.
      if (options.extra) options.extra();
    });
    world.AdvanceFrame(kFrame);
  }

  ~TrackScene() {
    // Quitting first means that whatever the scene logs or records as it ends still finds log and
    // analytics_ alive. The sink must go before log is destroyed, since it appends to it.
    world.Quit();
    Log::SetSink(nullptr);
    Log::SetQuiet(false);
    engine::SetCurrentAnalytics(previousAnalytics_);
  }

  // The log sink captures this and the manager points into this object, so a copy would share both
  // with the original.
  TrackScene(const TrackScene&) = delete;
  TrackScene& operator=(const TrackScene&) = delete;

  // The live ball: the first active object tagged "Player".
  static GameObject& Ball() { return *GameObject::FindWithTag("Player"); }
  static int BallCount() {
    std::vector<GameObject*> found;
    GameObject::FindGameObjectsWithTag("Player", found);
    return static_cast<int>(found.size());
  }

  // Puts the ball at rest somewhere; the physics takes the new pose before its next step.
  static void Place(GameObject& ball, const Vec3& position, bool floating = false) {
    auto* body = ball.GetComponent<Rigidbody>();
    // Speed left from earlier motion would carry the ball away from its new place. Gravity is set
    // on each call, so placing it again without floating turns gravity back on.
    body->SetVelocity({});
    body->SetAngularVelocity({});
    body->SetUseGravity(!floating);
    ball.transform().SetPosition(position);
  }

  void RunFor(float seconds, float frame = kFrame) {
    // Rounds to the nearest whole frame: 0.5 s at 1/60 is 30 frames even if the division lands
    // just under 30, where truncation would give 29.
    for (int i = 0, n = static_cast<int>(std::lround(seconds / frame)); i < n; ++i) world.AdvanceFrame(frame);
  }

  bool Logged(std::string_view line) const {
    // Compares whole lines, not parts of them, over everything captured since the constructor set
    // the sink.
    for (const std::string& l : log)
      if (l == line) return true;
    return false;
  }
  int Count(std::string_view line) const {
    int n = 0;
    for (const std::string& l : log) n += l == line ? 1 : 0;
    return n;
  }

  ScopedWorld world;
  Template ballTemplate;
  GameObject* balls = nullptr;
  CheckpointManager* manager = nullptr;
  std::vector<CheckPoint*> points;
  GameObject* finish = nullptr;
  LevelManager* level = nullptr;
  GameStateManager* states = nullptr;
  std::vector<std::string> log;

 private:
  void AddCheckpoint(GameObject& managerObject, size_t i, const CheckpointPlace& place) {
    const std::string n = std::to_string(i);
    GameObject& cp = Box("Checkpoint " + n, place.position, {10, 2, 1}, true, &managerObject.transform());
    CheckPoint& point = cp.AddComponent<CheckPoint>();
    point.spawnAngle = place.spawnAngle;
    point.spawnPoint = &GameObject::Create("Spawn " + n, &cp.transform());
    // One unit beyond the gate and at the ball's default start height: a checkpoint at {0, 1, 20}
    // spawns at {0, 0.5, 21}.
    point.spawnPoint->transform().SetPosition(place.position + Vec3{0, -0.5f, 1});
    point.pickUp = &GameObject::Create("Flash " + n, &cp.transform());
    point.pickUp->SetActive(false);
    point.active = &GameObject::Create("Lit " + n, &cp.transform());
    point.active->SetActive(false);
    // Added in the order of the options, so points[i] belongs to options.checkpoints[i].
    points.push_back(&point);
  }

  engine::AnalyticsStore analytics_;
  engine::AnalyticsStore* previousAnalytics_;
};

}  // namespace track_test
