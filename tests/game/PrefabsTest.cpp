// The prefabs on real physics: the ball as a level spawns it rolls with the game's tuning, the pick-ups are
// taken, the hazards act on it as its boosters allow, and a level scene built from a small level holds every
// manager its pieces need and can be played through to the finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "BallScene.h"
#include "audio/AudioSystem.h"
#include "boosters/Booster.h"
#include "boosters/BoosterEffects.h"
#include "boosters/BoosterVisualEffect.h"
#include "content/LevelDefinition.h"
#include "content/LevelScene.h"
#include "content/Prefabs.h"
#include "content/TrackPath.h"
#include "content/sounds/SoundSynth.h"
#include "level/BallSkin.h"
#include "level/CheckpointManager.h"
#include "level/LevelManager.h"
#include "platform/AudioSource.h"
#include "platform/Material.h"
#include "platform/Collider.h"
#include "platform/MeshRenderer.h"
#include "platform/widgets/Button.h"
#include "rewards/GameTasksManager.h"

using namespace balltest;
namespace prefabs = content::prefabs;

namespace {

class PrefabsTest : public BallScene {
 protected:
  // A level's settings, sound, camera, input panel, a platform from z = -5 and a respawner, with the ball from
  // its template at the origin; `extra` adds pieces. The camera is frozen, so the ball may steer at once.
  GameObject& BuildRollingScene(const std::function<void()>& extra = {}, float floorLength = 400) {
    SilentAudio();
    Player::stash[Resource::Life] = 5;
    GameObject* ball = nullptr;
    world->Build([&] {
      content::TuneSettings(MakeSettings(), 0);
      auto& audio = GameObject::Create("AudioSystem").AddComponent<AudioSystem>();
      for (const char* name : {"Move", "Rails"})
        audio.sounds.push_back(Sound{name, SoundSynth::Clip(name), 1, 1, true});
      MakeInputCanvas();
      cam = &MakeCamera();
      GameObject::Instantiate(prefabs::Platform({6, 1, floorLength}), {0, 0, floorLength * 0.5f - 5}, Quat::Identity());
      auto& spawner = GameObject::Create("CheckpointManager").AddComponent<CheckpointManager>();
      spawner.ballTemplate = &prefabs::Ball();
      ball = &GameObject::Instantiate(prefabs::Ball(), {0, prefabs::kBallRadius, 0}, Quat::Identity());
      if (extra) extra();
    });
    cam->state = CameraState::End;
    world->AdvanceFrame(kFrame);
    ball->GetComponent<BallController>()->canInput = true;
    return *ball;
  }

  static float Speed(GameObject& ball) { return ball.GetComponent<Rigidbody>()->velocity().Magnitude(); }

  CameraFollow* cam = nullptr;
};

}  // namespace

TEST_F(PrefabsTest, BallRollsQuicklyToAHeldTopSpeedAndCoastsDownWhenLetGo) {
  GameObject& ball = BuildRollingScene();
  PushJoystick({0, 1});
  RunFor(1);
  // Responsive: a full stick gets the ball well under way within a second.
  EXPECT_GT(Speed(ball), 5.0f);
  RunFor(3);
  // Top speed under control: held by the spin limit, not creeping up.
  const float top = Speed(ball);
  EXPECT_GT(top, 8.0f);
  EXPECT_LT(top, 10.0f);
  RunFor(2);
  EXPECT_NEAR(Speed(ball), top, 0.2f);
  EXPECT_NEAR(ball.transform().position().y, prefabs::kBallRadius, 0.05f);
  EXPECT_NEAR(ball.transform().position().x, 0, 0.05f);
  // The platform is tagged, so the rolling sound runs, its pitch following the speed.
  AudioSource* move = AudioSystem::Instance->GetSource("Move");
  ASSERT_NE(move, nullptr);
  EXPECT_TRUE(move->isPlaying());

  uitest::Up({540, 1060});
  RunFor(1.5f);
  // Not floaty: let go, it slows clearly but does not stop dead.
  EXPECT_LT(Speed(ball), 0.75f * top);
  EXPECT_GT(Speed(ball), 0.25f * top);
}

TEST_F(PrefabsTest, RailsCarryTheBallAtPlatformHeightWithTheirOwnSound) {
  struct Case {
    const char* what;
    float scale;  // the ball's size: normal, shrunk by a booster
  } cases[] = {{"normal ball", 1.0f}, {"shrunk ball", 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewRun();
    // The floor ends at z = 5, where 30 units of rails go on over nothing.
    GameObject& ball = BuildRollingScene(
        [] {
          GameObject::Instantiate(prefabs::Rails(30), {0, 0, 20}, Quat::Identity());
        },
        10);
    ball.transform().SetLocalScale(Vec3::One() * c.scale);
    ball.transform().SetPosition({0, prefabs::kBallRadius * c.scale, 0});
    RunFor(0.5f);
    PushJoystick({0, 1});
    float lowest = 10;
    for (int i = 0; i < 120 && ball.transform().position().z < 34; ++i) {
      RunFor(0.1f);
      if (ball.transform().position().z > 12) lowest = std::min(lowest, ball.transform().position().y);
    }
    EXPECT_GT(ball.transform().position().z, 34);
    // A normal ball rides as high as on a platform; a shrunk one sits between the rails, not through them.
    EXPECT_GT(lowest, c.scale == 1.0f ? 0.4f : 0.0f);
    EXPECT_TRUE(AudioSystem::Instance->GetSource("Rails")->isPlaying());
  }
}

TEST_F(PrefabsTest, BallShowsTheChosenSkinAndTakesABoostersGlow) {
  Player::skin = 3;
  GameObject& ball = BuildRollingScene();
  auto* skins = ball.GetComponentInChildren<BallSkin>();
  ASSERT_NE(skins, nullptr);
  ASSERT_EQ(skins->skins.size(), 5u);
  const char* textures[] = {"skin/soccer", "skin/red", "skin/basketball", "skin/tennis", "skin/bowling"};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    GameObject& model = *skins->skins[i];
    EXPECT_EQ(model.activeSelf(), i == 3);
    ASSERT_NE(model.GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(model.GetComponent<MeshRenderer>()->material->texture, textures[i]);
  }
  // The magnet sphere keeps its own overlaps: a body of its own, kinematic, off until a magnet runs.
  auto* effects = ball.GetComponent<BoosterEffects>();
  ASSERT_TRUE(effects->magnetSphere);
  GameObject& magnet = *effects->magnetSphere;
  EXPECT_TRUE(magnet.CompareTag("Magnet"));
  ASSERT_NE(magnet.GetComponent<Rigidbody>(), nullptr);
  EXPECT_TRUE(magnet.GetComponent<Rigidbody>()->isKinematic());
  EXPECT_TRUE(magnet.GetComponent<SphereCollider>()->isTrigger());
  EXPECT_FALSE(magnet.activeSelf());

  auto* glow = ball.GetComponentInChildren<BoosterVisualEffect>();
  ASSERT_NE(glow, nullptr);
  const std::shared_ptr<Material> plain = glow->mesh->material;
  effects->UseBooster(PickType::Shield, 1);
  world->AdvanceFrame(kFrame);
  EXPECT_NE(glow->mesh->material, plain);
  EXPECT_GT(glow->mesh->material->color.a, 0.0f);
}

TEST_F(PrefabsTest, CoinsAreTakenOnceByTheBallOrPulledInByItsMagnet) {
  struct Case {
    const char* what;
    bool magnet;
    Vec3 coinAt;
    bool roll;
    int taken;
  } cases[] = {
      {"on the ball's way", false, {0, 0.5f, 4}, true, 1},
      {"beside a resting ball", false, {2.5f, 0.5f, 0}, false, 0},
      {"beside a resting ball with the magnet on", true, {2.5f, 0.5f, 0}, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewRun();
    GameObject* coin = nullptr;
    GameObject& ball =
        BuildRollingScene([&] { coin = &GameObject::Instantiate(prefabs::Coin(), c.coinAt, Quat::Identity()); });
    Ref<GameObject> coinRef = coin;
    if (c.magnet) ball.GetComponent<BoosterEffects>()->SetMagnet(true);
    if (c.roll) PushJoystick({0, 1});
    RunFor(3);
    EXPECT_EQ(Player::picks[PickType::Coin], c.taken);
    EXPECT_EQ(static_cast<bool>(coinRef), c.taken == 0);
  }
}

TEST_F(PrefabsTest, LifePickUpGrantsOneLifeHoweverOftenTheBallRollsOverIt) {
  GameObject& ball = BuildRollingScene([] {
    GameObject::Instantiate(prefabs::LifePickUp(), {0, 0.5f, 3}, Quat::Identity());
  });
  // Over it, back over it, and over it once more.
  for (float v : {1.0f, -1.0f, 1.0f}) {
    PushJoystick({0, v});
    for (int i = 0; i < 50 && (v > 0 ? ball.transform().position().z < 4.5f : ball.transform().position().z > 1.5f);
         ++i)
      RunFor(0.1f);
    EXPECT_EQ(ball.transform().position().z > 3, v > 0);
  }
  EXPECT_EQ(Player::picks[PickType::Life], 1);
  EXPECT_EQ(Player::GetLifes(), 6);
}

TEST_F(PrefabsTest, MagnetDoesNotTakeBoostersFromAfar) {
  ::Booster* booster = nullptr;
  GameObject& ball = BuildRollingScene([&] {
    booster = GameObject::Instantiate(prefabs::Booster(PickType::Shield), {2.5f, 0.5f, 0}, Quat::Identity())
                  .GetComponent<::Booster>();
  });
  ball.GetComponent<BoosterEffects>()->SetMagnet(true);
  RunFor(1);
  EXPECT_FALSE(booster->pickUp);
  EXPECT_EQ(Player::picks[PickType::Shield], 0);
}

TEST_F(PrefabsTest, HazardsKillAnUnprotectedBallAndLetAProtectedOneThrough) {
  enum class Piece { Spikes, Plank, Turnstile };
  struct Case {
    const char* what;
    Piece piece;
    PickType booster;  // Coin: none
    bool dies;
    bool through;
  } cases[] = {
      {"spiked wall, bare ball", Piece::Spikes, PickType::Coin, true, false},
      {"spiked wall, shielded ball bounces off", Piece::Spikes, PickType::Shield, false, false},
      {"plank, bare ball", Piece::Plank, PickType::Coin, true, false},
      {"plank, shielded ball breaks through", Piece::Plank, PickType::Shield, false, true},
      {"turnstile, bare ball", Piece::Turnstile, PickType::Coin, true, false},
      {"turnstile, shielded ball", Piece::Turnstile, PickType::Shield, false, true},
      {"turnstile, grown ball", Piece::Turnstile, PickType::Increase, false, true},
  };
  constexpr float kAt = 8;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewRun();
    GameObject& ball = BuildRollingScene([&] {
      const Template& t = c.piece == Piece::Spikes  ? prefabs::SpikeWall(false, 6)
                          : c.piece == Piece::Plank ? prefabs::Plank(6)
                                                    : prefabs::Turnstile(6);
      GameObject::Instantiate(t, {0, 0, kAt}, Quat::Identity());
    });
    Ref<GameObject> first = &ball;
    if (c.booster != PickType::Coin) ball.GetComponent<BoosterEffects>()->UseBooster(c.booster, 30);
    RunFor(1);  // a grown ball has reached its size
    PushJoystick({0, 1});
    // Let go once the ball is lost, so the respawned one stays at the start.
    for (int i = 0; i < 40 && first; ++i) RunFor(0.1f);
    uitest::Up({540, 1060});
    RunFor(0.5f);
    EXPECT_EQ(Player::GetLifes(), c.dies ? 4 : 5);
    EXPECT_EQ(!first, c.dies);
    if (first) {
      EXPECT_EQ(first->transform().position().z > kAt + 2, c.through);
    }
  }
}

TEST_F(PrefabsTest, EveryPieceInstantiatesWithItsMeshesAndTags) {
  struct Case {
    const Template& t;
    const char* tag;
    bool visible;
  } cases[] = {
      {prefabs::Ball(), "Player", true},
      {prefabs::Coin(), "Coin", true},
      {prefabs::Booster(PickType::Increase), "Booster", true},
      {prefabs::Booster(PickType::Decrease), "Booster", true},
      {prefabs::Booster(PickType::Magnet), "Booster", true},
      {prefabs::Booster(PickType::Shield), "Booster", true},
      {prefabs::LifePickUp(), "Life", true},
      {prefabs::SpikeWall(false), "Untagged", true},
      {prefabs::SpikeWall(true), "Untagged", true},
      {prefabs::Plank(), "Untagged", true},
      {prefabs::Turnstile(), "Untagged", true},
      {prefabs::JumperTrack(), "Platform", true},
      {prefabs::Rails(10), "Rails", true},
      {prefabs::Platform({6, 1, 10}), "Platform", true},
      {prefabs::CheckPoint(), "Untagged", true},
      {prefabs::Finish(), "Finish", true},
      {prefabs::ViewTrigger(ViewType::Left), "Untagged", false},
      {prefabs::PhysProp(), "Untagged", true},
  };
  world->Build([&] {
    content::TuneSettings(MakeSettings(), 0);
    MakeCamera();
    float x = 0;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.t.name);
      GameObject& obj = GameObject::Instantiate(c.t, {x += 20, 0, 0}, Quat::Identity());
      EXPECT_EQ(obj.tag(), c.tag);
      std::vector<MeshRenderer*> meshes;
      obj.GetComponentsInChildren(meshes, true);
      EXPECT_EQ(!meshes.empty(), c.visible);
      for (MeshRenderer* m : meshes) EXPECT_NE(m->material, nullptr);
    }
  });
  RunFor(0.5f);
  for (const gamecore_test::LogLine& l : lines) EXPECT_LT(l.level, Log::Level::Warning) << l.text;
  // One template per size, handed out again for the same size.
  EXPECT_EQ(&prefabs::Platform({6, 1, 10}), &prefabs::Platform({6, 1, 10}));
  EXPECT_NE(&prefabs::Platform({6, 1, 10}), &prefabs::Platform({6, 1, 12}));
}

// The chase camera looks down over whatever stands between it and the ball, so a gate's part over the track
// that stood between the surface and the camera's height would lie across the track ahead in the picture (a
// gap just past a checkpoint went unseen behind its lit beam). Everything a gate shows over the track, taken
// or not, is a flat marking no higher than the ball (its spawn disc, its flash) or lies above the camera.
TEST_F(PrefabsTest, AGateShowsNothingOverTheTrackBetweenTheSurfaceAndTheChaseCamera) {
  constexpr float kWidth = 6;
  world->Build([&] {
    GameSettings& settings = MakeSettings();
    content::TuneSettings(settings, 0);
    const float camera = prefabs::kBallRadius + settings.cameraSettings.cameraOffset.y;
    GameObject& gate = GameObject::Instantiate(prefabs::CheckPoint(kWidth), Vec3::Zero(), Quat::Identity());
    std::vector<MeshRenderer*> meshes;
    gate.GetComponentsInChildren(meshes, true);
    ASSERT_FALSE(meshes.empty());
    for (const MeshRenderer* m : meshes) {
      SCOPED_TRACE(m->gameObject().name());
      float low = 1e9f, high = -1e9f, inner = 1e9f;
      for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
        const Vec3 p = m->transform().TransformPoint(Vec3::Scale(local, m->meshScale));
        low = std::min(low, p.y);
        high = std::max(high, p.y);
        inner = std::min(inner, std::fabs(p.x));
      }
      const bool beside = inner >= kWidth / 2 - 0.01f, above = low >= camera;
      const bool flat = high - low <= 0.05f && high <= 2 * prefabs::kBallRadius;
      EXPECT_TRUE(beside || flat || above) << "spans heights " << low << " to " << high;
    }
  });
}

TEST_F(PrefabsTest, MovingSpikeWallShuttlesAcrossTheTrack) {
  GameObject* wall = nullptr;
  BuildRollingScene([&] {
    wall = &GameObject::Instantiate(prefabs::SpikeWall(true, 2, 4, 2), {-2, 0, 20}, Quat::Identity());
  });
  RunFor(2);
  EXPECT_NEAR(wall->transform().position().x, 2, 0.1f);
  RunFor(2);
  EXPECT_NEAR(wall->transform().position().x, -2, 0.1f);
}

TEST_F(PrefabsTest, LevelSceneHoldsEveryManagerAndPlaysThroughToTheFinish) {
  SilentAudio();
  content::LevelDefinition level;
  level.number = 3;
  level.name = "Test";
  level.world = 3;
  level.pieces = {{content::PieceKind::Straight, 16, 6},
                  {content::PieceKind::Checkpoint, 4, 6},
                  {content::PieceKind::Straight, 16, 6},
                  {content::PieceKind::Finish, 8, 6}};
  world->Build([&] { content::BuildLevelScene(level); });
  RunFor(0.5f);

  ASSERT_TRUE(GameSettings::Instance);
  const VisualSettings& visual = GameSettings::Instance->visualSettings;
  EXPECT_GE(visual.backs.size(), 4u);
  EXPECT_EQ(RenderSettings::skybox(), visual.backs[2]);
  ASSERT_TRUE(AudioSystem::Instance);
  for (const char* name :
       {"Music", "Move", "Rails", "Coin", "Booster", "Checkpoint", "Respawn", "Victory", "Chest", "Reward"})
    EXPECT_NE(AudioSystem::Instance->GetSource(name), nullptr) << name;
  ASSERT_NE(Camera::main(), nullptr);
  EXPECT_NE(Camera::main()->gameObject().GetComponent<CameraFollow>(), nullptr);
  EXPECT_TRUE(GameStateManager::Instance);
  ASSERT_TRUE(LevelManager::Instance);
  EXPECT_EQ(LevelManager::Instance->level, 3);
  ASSERT_TRUE(CheckpointManager::Instance);
  EXPECT_EQ(CheckpointManager::Instance->ballTemplate, &prefabs::Ball());
  EXPECT_EQ(CheckpointManager::Instance->checkPoints.size(), 1u);
  EXPECT_TRUE(GameTasksManager::Instance);
  EXPECT_EQ(Player::dailyQuests.size(), 3u);
  ASSERT_NE(content::TrackPath::Current(), nullptr);
  EXPECT_FALSE(content::TrackPath::Current()->points.empty());
  EXPECT_NE(GameObject::Find("Canvas"), nullptr);
  // The world's scenery only shows: nothing of it collides or casts a shadow.
  GameObject* scenery = GameObject::Find("Scenery");
  ASSERT_NE(scenery, nullptr);
  EXPECT_GT(scenery->transform().childCount(), 20);
  for (const Transform* part : scenery->transform().children()) {
    EXPECT_EQ(part->gameObject().GetComponent<Collider>(), nullptr) << part->gameObject().name();
    EXPECT_FALSE(part->gameObject().GetComponent<MeshRenderer>()->castShadows) << part->gameObject().name();
  }

  // Play, the way a player does: a new player takes the day's reward first, then the state goes to Start,
  // the camera glides in and the stick pushes up.
  GameObject* take = GameObject::Find("TakeButton");
  ASSERT_NE(take, nullptr);
  take->GetComponent<Button>()->onClick.Invoke();
  RunFor(1);
  GameStateManager::Instance->ChangeState(GameState::Start);
  RunFor(3);
  GameObject* ball = GameObject::FindWithTag("Player");
  ASSERT_NE(ball, nullptr);
  ASSERT_TRUE(ball->GetComponent<BallController>()->canInput);
  // The joystick covers the lower screen (canvas y grows upwards); the menu, left on show by a state change
  // made from here, has its buttons lower down.
  uitest::Down({540, 900});
  uitest::Move({540, 1000});
  RunFor(8);
  EXPECT_EQ(CheckpointManager::Instance->lastIndex, 0);
  EXPECT_EQ(GameStateManager::Instance->State(), GameState::Finish);
  // Nothing was missing on the way: the only warnings are the new player's own.
  const std::vector<std::string> expected{"New player", "Enter № 1", "New play day"};
  std::vector<std::string> warnings = Lines(Log::Level::Warning);
  std::erase_if(warnings,
                [&](const std::string& w) { return std::find(expected.begin(), expected.end(), w) != expected.end(); });
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  EXPECT_TRUE(Lines(Log::Level::Error).empty());
}
