#pragma once
// Fixture scenes for the pick-ups, the booster effects and the booster HUD: a real ball on real physics with
// its effects, a magnet sphere and a health component, a checkpoint manager that respawns it, and the HUD.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ScopedWorld.h"
#include "boosters/Booster.h"
#include "boosters/BoosterEffects.h"
#include "boosters/BoostersUI.h"
#include "engine/World.h"
#include "level/BallHealth.h"
#include "level/CheckpointManager.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Rigidbody.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "profile/Player.h"

namespace booster_fixture {

constexpr float kFrame = 1.0f / 60.0f;

// The ball as a level spawns it. The magnet sphere has its own kinematic body so that its overlaps stay its own.
inline Template BallTemplate(float magnetRadius = 3.0f, bool gravity = true) {
  return Template{"Ball", [magnetRadius, gravity](GameObject& ball) {
                    ball.SetTag("Player");
                    ball.AddComponent<SphereCollider>().SetRadius(0.5f);
                    ball.AddComponent<Rigidbody>().SetUseGravity(gravity);
                    ball.AddComponent<BallHealth>();
                    GameObject& sphere = GameObject::Create("MagnetSphere", &ball.transform());
                    sphere.SetTag("Magnet");
                    auto& trigger = sphere.AddComponent<SphereCollider>();
                    trigger.SetRadius(magnetRadius);
                    trigger.SetTrigger(true);
                    sphere.AddComponent<Rigidbody>().SetKinematic(true);
                    sphere.SetActive(false);
                    ball.AddComponent<BoosterEffects>().magnetSphere = &sphere;
                  }};
}

// A booster counter's glow: an object with a filled image.
inline GameObject& Glow(Transform& parent) {
  GameObject& glow = GameObject::Create("Glow", &parent);
  glow.AddComponent<Image>().type = Image::Type::Filled;
  return glow;
}

struct Hud {
  BoostersUI* ui = nullptr;
  BoosterButton* shield = nullptr;
  BoosterButton* magnet = nullptr;
  BoosterSize* size = nullptr;
  GameObject* iconBig = nullptr;
  GameObject* iconSmall = nullptr;
};

inline BoosterButton& MakeButton(const std::string& name, PickType type, Transform& parent) {
  GameObject& obj = GameObject::Create(name, &parent);
  obj.AddComponent<Button>();
  GameObject& text = GameObject::Create("Count", &obj.transform());
  auto& label = text.AddComponent<Label>();
  GameObject& glow = Glow(obj.transform());
  auto& button = obj.AddComponent<BoosterButton>();
  button.type = type;
  button.glow = &glow;
  button.counterText = &label;
  return button;
}

// The HUD block as the gameplay screen holds it.
inline Hud MakeHud() {
  Hud hud;
  GameObject& root = GameObject::Create("Boosters");
  hud.shield = &MakeButton("Shield", PickType::Shield, root.transform());
  hud.magnet = &MakeButton("Magnet", PickType::Magnet, root.transform());
  GameObject& sizeObj = GameObject::Create("Size", &root.transform());
  hud.iconBig = &GameObject::Create("Big", &sizeObj.transform());
  hud.iconSmall = &GameObject::Create("Small", &sizeObj.transform());
  hud.iconBig->SetActive(false);
  hud.iconSmall->SetActive(false);
  GameObject& glow = Glow(sizeObj.transform());
  hud.size = &sizeObj.AddComponent<BoosterSize>();
  hud.size->glow = &glow;
  hud.size->iconBig = hud.iconBig;
  hud.size->iconSmall = hud.iconSmall;
  hud.ui = &root.AddComponent<BoostersUI>();
  hud.ui->buttons = {hud.shield, hud.magnet};
  hud.ui->boosterSize = hud.size;
  return hud;
}

// A booster pick-up: a spinning trigger with its own mesh.
inline Booster& MakeBooster(PickType type, const Vec3& at, float duration = 15) {
  GameObject& obj = GameObject::Create("Booster");
  obj.SetTag("Booster");
  obj.transform().SetPosition(at);
  obj.AddComponent<MeshRenderer>();
  auto& trigger = obj.AddComponent<SphereCollider>();
  trigger.SetRadius(0.5f);
  trigger.SetTrigger(true);
  auto& booster = obj.AddComponent<Booster>();
  booster.type = type;
  booster.duration = duration;
  return booster;
}

inline GameObject& Floor(const Vec3& at = {0, -0.5f, 0}) {
  GameObject& floor = GameObject::Create("Floor");
  floor.transform().SetPosition(at);
  floor.AddComponent<BoxCollider>().SetSize({200, 1, 200});
  return floor;
}

class BoosterScene : public ::testing::Test {
 protected:
  void SetUp() override {
    for (Resource r : {Resource::Coin, Resource::Life, Resource::Shield, Resource::Magnet}) Player::stash[r] = 0;
    Player::stash[Resource::Life] = 5;
    Log::SetQuiet(true);
    Log::SetSink([this](Log::Level, std::string_view line) { logLines.emplace_back(line); });
  }

  // The ball placed by the scene, resting on the floor, with a checkpoint manager that respawns it.
  GameObject& SpawnScene(const Vec3& at = {0, 0.5f, 0}) {
    GameObject* ball = nullptr;
    world.Build([&] {
      Floor();
      GameObject& managerObj = GameObject::Create("Checkpoints");
      manager = &managerObj.AddComponent<CheckpointManager>();
      manager->ballTemplate = &ballTemplate;
      manager->spawnPosition = {0, 0.5f, 0};
      ball = &GameObject::Instantiate(ballTemplate, at, Quat::Identity());
    });
    return *ball;
  }

  void Run(float seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) world.AdvanceFrame(kFrame);
  }

  int Count(std::string_view line) const {
    int n = 0;
    for (const auto& l : logLines) n += l == line;
    return n;
  }

  // Outlives the world, whose removal at the end still writes lines.
  struct LogGuard {
    ~LogGuard() {
      Log::SetSink(nullptr);
      Log::SetQuiet(false);
    }
  } logGuard;
  std::vector<std::string> logLines;
  Template ballTemplate = BallTemplate();
  CheckpointManager* manager = nullptr;
  ScopedWorld world;
};

}  // namespace booster_fixture
