#pragma once
// A short level built by the game's own builder from level text, with its whole interface, at build index 1;
// build index 2 holds the level a win leads to (named "Level N" as a level file without a name is). The tests play it as a player does: the screens' buttons
// pressed through the pointer routing, the ball rolled onto the checkpoint, into the finish or off the track.

#include <gtest/gtest.h>

#include <string>

#include "GameCoreTestSupport.h"
#include "content/LevelLibrary.h"
#include "content/LevelScene.h"
#include "content/screens/UiPaths.h"
#include "engine/InputFeed.h"
#include "engine/WidgetInput.h"
#include "level/CheckPoint.h"
#include "level/CheckpointManager.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody.h"
#include "platform/Time.h"
#include "platform/widgets/Label.h"

namespace levelscene {
using gamecore_test::kFrame;
namespace paths = content::ui_paths;

class LevelScene : public gamecore_test::GameCoreTest {
 protected:
  void SetUp() override {
    engine::InputFeed::SetScreenSize(540, 960);
    SilentAudio();
    Player::isInit = true;
    Player::newDay = false;
    world->AddScene({"Boot", [] {}});
    world->AddScene({"Level", [this] { Build(number, pieces); }});
    world->AddScene({"Next", [this] { Build(number + 1, pieces); }});
  }
  void TearDown() override { Time::SetTimeScale(1); }

  // Level `n` at build index 1, in its menu, for a player fresh from the defaults.
  void Load(int n) {
    Player::SetUpFromZero();
    Player::isPlay = false;
    number = n;
    world->RequestLoad(1);
    RunFor(0.1f);
  }

  static void Build(int n, const std::string& pieces) {
    const std::string text = R"({"number": )" + std::to_string(n) + R"(, "pieces": [)" + pieces + "]}";
    content::LevelParseResult parsed = content::LevelLibrary::Parse(text, "fixture");
    if (!parsed.level) {
      ADD_FAILURE() << parsed.error;
      return;
    }
    content::BuildLevelScene(*parsed.level, "Level " + std::to_string(n + 1));
  }

  static std::string TextAt(const std::string& path) {
    GameObject* obj = engine::FindActive(path);
    const Label* label = obj ? obj->GetComponent<Label>() : nullptr;
    return label ? label->text : "(no label at " + path + ")";
  }

  // Puts the ball at `position`, at rest, and lets a frame run.
  void RollTo(const Vec3& position) {
    GameObject* ball = GameObject::FindWithTag("Player");
    ASSERT_NE(ball, nullptr);
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetVelocity({});
    body->SetAngularVelocity({});
    ball->transform().SetPosition(position);
    world->AdvanceFrame(kFrame);
  }

  // Through the gate, at ball height.
  void TakeCheckpoint() {
    RollTo(CheckpointManager::Instance->checkPoints[0]->transform().position() + Vec3{0, 0.5f, 0});
  }

  // Into the finish gate, then 0.5 s for the screens that follow.
  void Win() {
    RollTo(GameObject::FindWithTag("Finish")->transform().position() + Vec3{0, 0.5f, 0});
    RunFor(0.5f);
  }

  // With one life left the ball drops off the track; 0.5 s for the lose panel.
  void LoseLastLife() {
    Player::stash[Resource::Life] = 1;
    RollTo({0, -20, 0});
    RunFor(0.5f);
  }

  // The level the scene at build index 1 plays.
  int number = 1;
  // Its track: a straight, a checkpoint, another straight and the finish, unless a test lays its own.
  std::string pieces = R"({"type": "straight", "length": 12}, {"type": "checkpoint"},
                          {"type": "straight", "length": 8}, {"type": "finish"})";
};

}  // namespace levelscene
