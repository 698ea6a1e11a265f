// The feedback of play in a real level scene: every event throws its burst where it happens and plays its
// sound, the HUD counts the run's coins apart from the bank, the checkpoint banner shows, and a lost ball
// jolts the camera unless the player asked for reduced motion.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LevelSceneFixture.h"
#include "audio/AudioSystem.h"
#include "boosters/Booster.h"
#include "boosters/BoosterEffects.h"
#include "boosters/CoinLogic.h"
#include "core/PlayerOptions.h"
#include "engine/ParticleSystem.h"
#include "level/CameraFollow.h"
#include "level/SpikeWall.h"
#include "platform/Camera.h"

namespace {
using levelscene::paths::kPlayButton;

// Runs a short level built from the pieces below and checks what the player sees and hears as
// things happen in it. A test calls Play() first, then moves the ball onto an object or off the
// track with RollTo(), or calls a game object directly, and afterwards counts particles, asks
// whether a sound plays, reads HUD texts or measures the camera's shake. The particle pool is
// cleared just before the moment of interest, so that what is counted there was thrown by it.
class PlayFeedbackTest : public levelscene::LevelScene {
 protected:
  // Coins, a shield pick-up, a spiked wall on the left, a checkpoint and the finish.
  void SetUp() override {
    // The layout is filled in before the base set-up runs. Its three coins are the ones the run's
    // coin count below goes through.
    pieces = R"({"type": "straight", "length": 4}, {"type": "coins", "count": 3, "length": 6},
                {"type": "booster", "booster": "shield", "offset": 2}, {"type": "spike_wall", "width": 2, "offset": -1.5},
                {"type": "checkpoint"}, {"type": "straight", "length": 8}, {"type": "finish"})";
    LevelScene::SetUp();
  }

  // In play, the camera behind the ball and the ball steerable.
  void Play() {
    Load(1);
    Press(kPlayButton);
    RunFor(1.5f);
  }

  engine::ParticleSystem& Pool() { return engine::ParticlesOf(*world); }

  template <class T>
  static Vec3 Where() {
    // Gives the first match that is not being destroyed, so a coin just taken is passed over and
    // the next call finds another. With no match the test is marked failed and the origin is
    // returned.
    for (const auto& o : engine::World::InScope().Objects())
      if (o->GetComponent<T>() && !o->isBeingDestroyed()) return o->transform().position();
    ADD_FAILURE() << "nothing of that kind in the scene";
    return {};
  }

  // Particles alive within `reach` of `at`.
  int Near(const Vec3& at, float reach) {
    int n = 0;
    for (const auto& p : Pool().particles()) n += Vec3::Distance(p.position, at) <= reach;
    return n;
  }

  static bool Playing(const char* sound) {
    // A missing AudioSystem or an unknown sound counts as silent, so a misspelt name fails the
    // check that the sound plays.
    AudioSource* source = AudioSystem::Instance ? AudioSystem::Instance->GetSource(sound) : nullptr;
    return source && source->isPlaying();
  }
};

TEST_F(PlayFeedbackTest, EveryEventThrowsItsBurstWhereItHappensWithItsSound) {
  struct Case {
    const char* what;
    // Does the event and returns where its burst belongs.
    std::function<Vec3()> event;
    const char* sound;
  } cases[] = {
      {"coin", [this] {
         // The position is taken before the roll, because once the coin is picked up the lookup
         // would give a different one.
         const Vec3 coin = Where<CoinLogic>();
         RollTo(coin);
         return coin;
       }, "Coin"},
      {"booster pick-up", [this] {
         const Vec3 booster = Where<Booster>();
         RollTo(booster);
         return booster;
       }, "Booster"},
      {"checkpoint", [this] {
         TakeCheckpoint();
         return CheckpointManager::Instance->checkPoints[0]->transform().position();
       }, "Checkpoint"},
      {"lost ball", [this] {
         RollTo({0, -20, 0});
         return Vec3{0, -20, 0};
       }, "Lost"},
      {"respawn", [this] {
         // The same fall as for the lost ball, but the burst is looked for at the spawn position,
         // where the ball comes back.
         RollTo({0, -20, 0});
         return CheckpointManager::Instance->spawnPosition;
       }, "Respawn"},
      {"shield against spikes", [this] {
         BoosterEffects::Instance->SetShield(true);
         const Vec3 wall = Where<SpikeWall>();
         // The ball is put 0.9 short of the wall and the next 0.2 seconds bring it into the
         // spikes. The burst is then looked for around the ball, wherever the bounce has left it.
         RollTo(wall + Vec3{0, 0.5f, -0.9f});
         RunFor(0.2f);
         return GameObject::FindWithTag("Player")->transform().position();
       }, "ShieldBounce"},
      {"finish", [this] {
         RollTo(GameObject::FindWithTag("Finish")->transform().position() + Vec3{0, 0.5f, 0});
         return GameObject::FindWithTag("Finish")->transform().position();
       }, "Victory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Play();
    Pool().Clear();
    // The sound must be silent beforehand, or hearing it after the event would prove nothing.
    ASSERT_FALSE(Playing(c.sound));
    const Vec3 at = c.event();
    EXPECT_GE(Near(at, 3.5f), 8) << "a burst at (" << at.x << ", " << at.y << ", " << at.z << ")";
    EXPECT_TRUE(Playing(c.sound));
  }
}

TEST_F(PlayFeedbackTest, ABoosterShowsAnAuraWhileItRunsAndFadesWithASoundAtItsEnd) {
  Play();
  BoosterEffects::Instance->SetMagnet(true);
  RunFor(0.3f);
  // Whatever was thrown when the magnet began is dropped here, so the sparks counted next come
  // from the aura of a booster already running.
  Pool().Clear();
  RunFor(0.2f);
  GameObject* ball = GameObject::FindWithTag("Player");
  EXPECT_GE(Near(ball->transform().position(), 1.2f), 5) << "sparks about the ball";
  EXPECT_FALSE(Playing("BoosterEnd"));

  BoosterEffects::Instance->SetMagnet(false);
  world->AdvanceFrame(levelscene::kFrame);
  EXPECT_TRUE(Playing("BoosterEnd"));
  RunFor(0.8f);
  // After the clear, a single particle in the next 0.2 seconds would mean something is still
  // emitting.
  Pool().Clear();
  RunFor(0.2f);
  EXPECT_EQ(Pool().particles().size(), 0u) << "no aura once it ended";
}

TEST_F(PlayFeedbackTest, TheRunsCoinsRiseAtEachPickUpWhileTheBankWaitsForTheWin) {
  Play();
  const int bank = Player::GetCoins();
  const std::string bankText = TextAt("Canvas/Gameplay/Coins/Amount");
  EXPECT_EQ(TextAt("Canvas/Gameplay/RunCoins/Amount"), "+0");
  for (int taken = 1; taken <= 3; ++taken) {
    RollTo(Where<CoinLogic>());
    EXPECT_EQ(TextAt("Canvas/Gameplay/RunCoins/Amount"), "+" + std::to_string(taken));
    // Pops are numbered from 0, so the first coin shows Pop0 and the third Pop2.
    EXPECT_TRUE(Shown("Canvas/Gameplay/CoinPops/Pop" + std::to_string(taken - 1))) << "a +1 for each coin";
    RunFor(0.8f);
  }
  EXPECT_EQ(Player::GetCoins(), bank);
  EXPECT_EQ(TextAt("Canvas/Gameplay/Coins/Amount"), bankText);
  RunFor(1.0f);
  EXPECT_FALSE(Shown("Canvas/Gameplay/CoinPops/Pop0")) << "the +1 floats away";
}

TEST_F(PlayFeedbackTest, ACheckpointShowsItsBannerWithTheLifeItGives) {
  Play();
  EXPECT_FALSE(Shown("Canvas/Gameplay/Banner"));
  const int lives = Player::GetLifes();
  TakeCheckpoint();
  EXPECT_EQ(Player::GetLifes(), lives + 1);
  EXPECT_EQ(TextAt("Canvas/Gameplay/Banner/Title"), "CHECKPOINT");
  EXPECT_EQ(TextAt("Canvas/Gameplay/Banner/Life"), "+1 life");
  RunFor(2.0f);
  EXPECT_FALSE(Shown("Canvas/Gameplay/Banner"));
}

TEST_F(PlayFeedbackTest, ALostBallJoltsTheCameraUnlessMotionIsReduced) {
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
    // The option is saved before Play(), so the level is loaded with it already in the store.
    PlayerOptions::SaveReducedMotion(reduced);
    Play();
    auto& follow = *Camera::main()->gameObject().GetComponent<CameraFollow>();
    Pool().Clear();
    RollTo({0, -20, 0});
    float furthest = 0;
    for (int i = 0; i < 30; ++i) {
      world->AdvanceFrame(levelscene::kFrame);
      // The offset varies from frame to frame, so the largest over 30 frames is kept. Reduced
      // motion must leave it at exactly 0, not merely small.
      furthest = std::max(furthest, follow.shakeOffset().Magnitude());
    }
    if (reduced) {
      EXPECT_EQ(furthest, 0.0f);
    } else {
      EXPECT_GT(furthest, 0.1f);
    }
    EXPECT_EQ(follow.shakeOffset().Magnitude(), 0.0f) << "the jolt is over within half a second";
  }
}

}  // namespace
