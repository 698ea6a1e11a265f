// The rolling sound on real physics and real audio channels: which sound a landing starts, its pitch with the
// ball's speed, and silence once the ball leaves the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "BoosterFixture.h"
#include "audio/AudioSystem.h"
#include "level/BallAudio.h"
#include "level/BallController.h"

using namespace booster_fixture;

namespace {

// Builds the sounds, two surfaces and a falling ball, so that each test begins in the air and its
// first landing happens under test.
class BallAudioTest : public BoosterScene {
 protected:
  void SetUp() override {
    BoosterScene::SetUp();
    world.Build([&] {
      GameObject& obj = GameObject::Create("Audio");
      audio = &obj.AddComponent<AudioSystem>();
      audio->mainMusic = "Music";
      // 4410 samples at 44100 Hz are only 0.1 s, so the clips must loop to be still playing when a
      // test checks them.
      std::vector<float> tone(4410);
      for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.3f * std::sin(static_cast<float>(i) * 0.06f);
      for (const char* name : {"Music", "Move", "Rails"}) {
        Sound s;
        s.name = name;
        s.clip = AudioClip::FromFloats(name, 44100, tone);
        s.loop = true;
        audio->sounds.push_back(s);
      }
      audio->playOnStart = false;
      // A platform that ends at z = 4, and a rail beside it at x = 3.
      GameObject& platform = GameObject::Create("Platform");
      platform.SetTag("Platform");
      // With a height of 1 the top lies at y = 0. The platform spans x from -1 to 1 and the rail x
      // from 2 to 4, so the ball cannot touch both at once.
      platform.transform().SetPosition({0, -0.5f, 0});
      platform.AddComponent<BoxCollider>().SetSize({2, 1, 8});
      GameObject& rail = GameObject::Create("Rail");
      rail.SetTag("Rails");
      rail.transform().SetPosition({3, -0.5f, 0});
      rail.AddComponent<BoxCollider>().SetSize({2, 1, 8});
      ball = &GameObject::Create("Ball");
      ball->SetTag("Player");
      // With a radius of 0.5 the ball starts half a unit above the surface.
      ball->transform().SetPosition({0, 1, 0});
      ball->AddComponent<SphereCollider>().SetRadius(0.5f);
      body = &ball->AddComponent<Rigidbody>();
      ball->AddComponent<BallController>();
      rolling = &ball->AddComponent<BallAudio>();
    });
  }
  // Dereferences the lookup directly, so the name must be one registered in SetUp.
  AudioSource& Source(const char* name) const { return *audio->GetSource(name); }

  AudioSystem* audio = nullptr;
  GameObject* ball = nullptr;
  Rigidbody* body = nullptr;
  BallAudio* rolling = nullptr;
};

TEST_F(BallAudioTest, LandingStartsMoveAndThePitchFollowsTheSpeed) {
  // Nothing is chosen while the ball is still falling.
  EXPECT_FALSE(rolling->current);
  Run(0.6f);
  ASSERT_TRUE(rolling->current);
  EXPECT_EQ(rolling->current.Get(), &Source("Move"));
  EXPECT_TRUE(Source("Move").isPlaying());
  EXPECT_FALSE(Source("Rails").isPlaying());
  // Speed 3 is capped at pitch 2; speed 1.5 plays at its speed.
  body->SetVelocity({3, 0, 0});
  // The pitch is updated by the frame, so a new velocity needs one before it can be heard.
  world.AdvanceFrame(kFrame);
  // Makes sure the ball is still faster than the cap after a frame of physics; otherwise a pitch
  // of 2 would prove nothing.
  ASSERT_GT(body->velocity().Magnitude(), 2.0f);
  EXPECT_FLOAT_EQ(rolling->pitch, 2.0f);
  EXPECT_FLOAT_EQ(Source("Move").pitch(), 2.0f);
  body->SetVelocity({1.5f, 0, 0});
  world.AdvanceFrame(kFrame);
  // Physics alters the speed during the frame, so the pitch is compared with the measured value,
  // not with 1.5.
  float now = body->velocity().Magnitude();
  ASSERT_GT(now, 1.0f);
  ASSERT_LT(now, 1.6f);
  EXPECT_FLOAT_EQ(rolling->pitch, now);
  EXPECT_FLOAT_EQ(Source("Move").pitch(), now);
}

TEST_F(BallAudioTest, ARailAfterThePlatformSwitchesToRailsFromPitchZero) {
  Run(0.6f);
  ASSERT_TRUE(Source("Move").isPlaying());
  // The ball rests on the rail at y = 0.5, so it drops a mere 0.05 and lands slowly.
  world.Build([&] { ball->transform().SetPosition({3, 0.55f, 0}); });
  body->SetVelocity({0, 0, 0});
  // -1 means no landing yet. The loop stops at the first frame that has Rails as current, before
  // later motion can change the pitch.
  float pitchAtLanding = -1;
  for (int i = 0; i < 30 && pitchAtLanding < 0; ++i) {
    world.AdvanceFrame(kFrame);
    if (rolling->current.Get() == &Source("Rails")) pitchAtLanding = Source("Rails").pitch();
  }
  EXPECT_TRUE(Source("Rails").isPlaying());
  EXPECT_FALSE(Source("Move").isPlaying());
  // The ball barely moves on landing, so the frame's speed update keeps the pitch near 0.
  EXPECT_LT(pitchAtLanding, 0.5f);
}

TEST_F(BallAudioTest, RollingOffTheEdgeSilencesItUntilTheNextLanding) {
  Run(0.6f);
  ASSERT_TRUE(Source("Move").isPlaying());
  // At 6 units a second the edge, 4 units away, is passed in under a second, which leaves the rest
  // of the 2 s for the fall.
  body->SetVelocity({0, 0, 6});
  Run(2.0f);
  // Shows that the ball really fell, so the silence is not that of a ball at rest on the platform.
  EXPECT_LT(ball->transform().position().y, -1.0f);
  EXPECT_FALSE(Source("Move").isPlaying());
  EXPECT_FALSE(Source("Rails").isPlaying());
}

}  // namespace
