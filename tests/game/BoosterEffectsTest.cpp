// Booster effects on a real ball: the grow and shrink routines step by step, the pick-ups that start them,
// the shield and magnet switches, and the ball's material while an effect runs.
#include <gtest/gtest.h>

#include "BoosterFixture.h"
#include "boosters/BoosterVisualEffect.h"

using namespace booster_fixture;

namespace {

class BoosterEffectsTest : public BoosterScene {
 protected:
  void SetUp() override {
    BoosterScene::SetUp();
    BoosterEffects::OnBoosterStart.Add(this, &BoosterEffectsTest::Started);
    BoosterEffects::OnBoosterEnd.Add(this, &BoosterEffectsTest::Ended);
    BoosterEffects::OnBoosterUse.Add(this, &BoosterEffectsTest::Used);
  }
  void TearDown() override {
    BoosterEffects::OnBoosterStart.Remove(this, &BoosterEffectsTest::Started);
    BoosterEffects::OnBoosterEnd.Remove(this, &BoosterEffectsTest::Ended);
    BoosterEffects::OnBoosterUse.Remove(this, &BoosterEffectsTest::Used);
    BoosterScene::TearDown();
  }
  void Started(PickType t) { events.push_back("start " + std::string(Name(t))); }
  void Ended(PickType t) { events.push_back("end " + std::string(Name(t))); }
  void Used(PickType t, float time) { events.push_back("use " + std::string(Name(t)) + " " + Text::ToText(time)); }
  std::vector<std::string> events;
};

struct SizeCase {
  const char* what;
  PickType type;
  float duration;
  int steps;        // scale steps each way
  float extreme;    // scale at the turn
  float seconds;    // time from use to the end event, within a frame or two
};

class BoosterSizeEffect : public BoosterEffectsTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(BoosterSizeEffect, StepsOutHoldsAndStepsBack) {
  const SizeCase& c = GetParam();
  GameObject& ball = SpawnScene();
  world.AdvanceFrame(kFrame);
  BoosterEffects& fx = *ball.GetComponent<BoosterEffects>();
  fx.UseBooster(c.type, c.duration);
  EXPECT_TRUE(fx.effectsStatus[c.type]);
  // The ball starts at scale 1 and moves 0.02 per step, so the turn and the end tell the step counts.
  int frames = 0, endFrame = -1;
  float extreme = 1;
  for (; frames < 60 * 20 && endFrame < 0; ++frames) {
    world.AdvanceFrame(kFrame);
    float x = ball.transform().localScale().x;
    if (c.type == PickType::Increase ? x > extreme : x < extreme) extreme = x;
    if (!fx.effectsStatus[c.type]) endFrame = frames;
  }
  float last = ball.transform().localScale().x;
  EXPECT_EQ(std::lround(std::fabs(extreme - 1) / 0.02f), c.steps);
  EXPECT_EQ(std::lround(std::fabs(extreme - last) / 0.02f), c.steps);
  EXPECT_NEAR(extreme, c.extreme, 1e-4f);
  EXPECT_NEAR(last, 1.0f, 1e-4f);
  EXPECT_NEAR((endFrame + 1) * kFrame, c.seconds, 3 * kFrame);
  EXPECT_EQ(Count("Back to normal"), 1);
  std::string name(Name(c.type));
  EXPECT_EQ(events, (std::vector<std::string>{"use " + name + " " + Text::ToText(c.duration), "start " + name,
                                              "end " + name}));
}

INSTANTIATE_TEST_SUITE_P(
    BoosterEffects, BoosterSizeEffect,
    ::testing::Values(
        // Fifty additions of 0.02 stay just below 2 in floats, so it takes 51 steps and the hold is 13.98 s.
        SizeCase{"Grow", PickType::Increase, 15, 51, 2.02f, 51 * kFrame + 13.98f + 51 * kFrame},
        // The hold goes negative and ends at the next frame; the ball still grows fully and returns.
        SizeCase{"ShortGrow", PickType::Increase, 0.5f, 51, 2.02f, 103 * kFrame},
        SizeCase{"Shrink", PickType::Decrease, 15, 26, 0.48f, 26 * kFrame + (15 - 26 * 0.02f) + 26 * kFrame}),
    [](const auto& p) { return std::string(p.param.what); });

TEST_F(BoosterEffectsTest, ABallLostWhileGrownEndsNothingAndTheNewBallIsNormal) {
  GameObject& ball = SpawnScene();
  world.AdvanceFrame(kFrame);
  ball.GetComponent<BoosterEffects>()->UseBooster(PickType::Increase, 15);
  Run(0.5f);
  ASSERT_GT(ball.transform().localScale().x, 1.2f);
  ball.GetComponent<BallHealth>()->Dead();
  Run(0.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"use Increase 15", "start Increase"}));
  ASSERT_TRUE(BoosterEffects::Instance);
  BoosterEffects& fresh = *BoosterEffects::Instance;
  EXPECT_NE(&fresh.gameObject(), &ball);
  EXPECT_FLOAT_EQ(fresh.transform().localScale().x, 1.0f);
  EXPECT_FALSE(fresh.effectsStatus[PickType::Increase]);
  EXPECT_EQ(Player::stash[Resource::Life], 4);
}

TEST_F(BoosterEffectsTest, ShieldAndMagnetOnlySwitch) {
  GameObject& ball = SpawnScene();
  world.AdvanceFrame(kFrame);
  BoosterEffects& fx = *ball.GetComponent<BoosterEffects>();
  GameObject& sphere = *fx.magnetSphere;
  fx.UseBooster(PickType::Shield, 15);
  fx.UseBooster(PickType::Magnet, 15);
  EXPECT_FALSE(ball.GetComponent<BallHealth>()->canDead);
  EXPECT_TRUE(sphere.activeSelf());
  // Nothing here ends them: that is the HUD countdown's job.
  Run(20);
  EXPECT_TRUE(fx.effectsStatus[PickType::Shield]);
  EXPECT_TRUE(fx.effectsStatus[PickType::Magnet]);
  fx.SetShield(false);
  fx.SetMagnet(false);
  EXPECT_TRUE(ball.GetComponent<BallHealth>()->canDead);
  EXPECT_FALSE(sphere.activeSelf());
  EXPECT_EQ(events, (std::vector<std::string>{"use Shield 15", "start Shield", "use Magnet 15", "start Magnet",
                                              "end Shield", "end Magnet"}));
}

// The ball rolling through pick-ups: each is taken once, uses its booster and hides; a size booster comes back
// after the ball that took it was lost, a shield does not.
TEST_F(BoosterEffectsTest, RollingThroughPickUpsUsesThemOnce) {
  GameObject& ball = SpawnScene({0, 0.5f, -2});
  Booster* shrink = nullptr;
  Booster* shield = nullptr;
  world.Build([&] {
    shrink = &MakeBooster(PickType::Decrease, {0, 0.5f, 0}, 4);
    shield = &MakeBooster(PickType::Shield, {0, 0.5f, 2}, 6);
  });
  ball.GetComponent<Rigidbody>()->SetVelocity({0, 0, 4});
  Run(1.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"use Decrease 4", "start Decrease", "use Shield 6", "start Shield"}));
  EXPECT_TRUE(shrink->pickUp);
  EXPECT_FALSE(shrink->gameObject().GetComponent<SphereCollider>()->enabled());
  EXPECT_FALSE(shrink->gameObject().GetComponent<MeshRenderer>()->enabled());
  EXPECT_TRUE(shield->pickUp);
  EXPECT_EQ(Count("Set booster Decrease False"), 1);
  EXPECT_EQ(Player::picks[PickType::Decrease], 1);
  EXPECT_EQ(Player::picks[PickType::Shield], 1);

  // A fall: the shielded ball costs no life; the shrink pick-up is laid out again, the shield stays taken.
  world.Build([&] { ball.transform().SetPosition({0, -6, 40}); });
  world.AdvanceFrame(kFrame);
  Run(0.1f);
  EXPECT_EQ(Count("Set booster Decrease True"), 1);
  EXPECT_FALSE(shrink->pickUp);
  EXPECT_TRUE(shrink->gameObject().GetComponent<SphereCollider>()->enabled());
  EXPECT_TRUE(shield->pickUp);
  EXPECT_EQ(Player::stash[Resource::Life], 5);
}

TEST_F(BoosterEffectsTest, TheMagnetSphereSweepingOverABoosterDoesNotUseIt) {
  GameObject& ball = SpawnScene({0, 0.5f, -3});
  Booster* grow = nullptr;
  world.Build([&] { grow = &MakeBooster(PickType::Increase, {0, 0.5f, 0}); });
  world.AdvanceFrame(kFrame);
  ball.GetComponent<BoosterEffects>()->SetMagnet(true);
  events.clear();
  // The sphere (radius 3) overlaps the pick-up, the ball itself stays 3 units away.
  Run(1.0f);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(grow->pickUp);
}

TEST_F(BoosterEffectsTest, VisualEffectSwapsTheMaterialAndAnyEndRestoresIt) {
  GameObject& ball = SpawnScene();
  auto own = std::make_shared<Material>();
  std::vector<std::shared_ptr<Material>> effects;
  for (int i = 0; i < 4; ++i) effects.push_back(std::make_shared<Material>());
  MeshRenderer* mesh = nullptr;
  world.Build([&] {
    GameObject& skin = GameObject::Create("Mesh", &ball.transform());
    mesh = &skin.AddComponent<MeshRenderer>();
    mesh->material = own;
    skin.AddComponent<BoosterVisualEffect>().effects = effects;
  });
  world.AdvanceFrame(kFrame);
  BoosterEffects& fx = *ball.GetComponent<BoosterEffects>();
  fx.SetShield(true);
  EXPECT_EQ(mesh->material, effects[0]);
  fx.SetMagnet(true);
  EXPECT_EQ(mesh->material, effects[1]);
  fx.SetMagnet(false);
  EXPECT_EQ(mesh->material, own) << "the shield still runs, yet the own material is back";
  fx.UseBooster(PickType::Increase, 1);
  EXPECT_EQ(mesh->material, effects[3]);
  EXPECT_EQ(Count("Show visual of Increase"), 1);
}

}  // namespace
