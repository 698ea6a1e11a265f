// Coins on real physics: counted once, pulled in by the magnet sphere, removed after their pick.
#include <gtest/gtest.h>

#include "BoosterFixture.h"
#include "boosters/CoinLogic.h"

using namespace booster_fixture;

namespace {

class CoinLogicTest : public BoosterScene {
 protected:
  CoinLogic& MakeCoin(const Vec3& at) {
    GameObject& obj = GameObject::Create("Coin");
    obj.transform().SetPosition(at);
    auto& trigger = obj.AddComponent<SphereCollider>();
    trigger.SetRadius(0.3f);
    // As a trigger the coin reports the ball's touch without pushing it off its path.
    trigger.SetTrigger(true);
    GameObject& effect = GameObject::Create("Effect", &obj.transform());
    // Starts hidden, so finding it active later proves that the pick switched it on.
    effect.SetActive(false);
    auto& coin = obj.AddComponent<CoinLogic>();
    coin.pickUpEffect = &effect;
    return coin;
  }
  void SetUp() override {
    BoosterScene::SetUp();
    Player::OnPickUp.Add(this, &CoinLogicTest::Picked);
  }
  void TearDown() override {
    // The event is static and outlives the fixture, so the handler has to go before this object
    // does.
    Player::OnPickUp.Remove(this, &CoinLogicTest::Picked);
    BoosterScene::TearDown();
  }
  // The magnet and other pick types come through the same event and must not be counted as coins.
  void Picked(PickType type) { if (type == PickType::Coin) ++coinPicks; }
  int coinPicks = 0;
};

TEST_F(CoinLogicTest, TwoColliderOfTheBallEnteringInOneStepCountOnce) {
  // A Ref turns false once its object is destroyed, so the test can ask whether the coin still
  // exists; a plain pointer could not tell.
  Ref<CoinLogic> coin;
  world.Build([&] {
    Floor();
    GameObject& ball = GameObject::Instantiate(ballTemplate, {0, 0.5f, 0}, Quat::Identity());
    // A second collider of the ball, also tagged as the ball, overlapping the coin in the same step.
    GameObject& shell = GameObject::Create("Shell", &ball.transform());
    shell.SetTag("Player");
    shell.AddComponent<SphereCollider>().SetRadius(0.6f);
    coin = &MakeCoin({0, 0.5f, 0.2f});
  });
  Run(0.1f);
  EXPECT_EQ(coinPicks, 1);
  EXPECT_EQ(Player::picks[PickType::Coin], 1);
  ASSERT_TRUE(coin);
  EXPECT_TRUE(coin->isPick);
  EXPECT_TRUE(coin->pickUpEffect->activeSelf());
  Run(0.5f);
  EXPECT_TRUE(coin) << "the pick plays for 0.7 s";
  // About 0.8 s after the start in all, past the 0.7 s of the pick, so the coin must be gone.
  Run(0.2f);
  EXPECT_FALSE(coin);
  EXPECT_EQ(coinPicks, 1);
}

TEST_F(CoinLogicTest, MagnetPullsAtFourUnitsPerSecondThenTheBallTakesIt) {
  ballTemplate = BallTemplate(2.0f, false);
  GameObject& ball = SpawnScene({0, 3, 0});
  Ref<CoinLogic> coin;
  world.Build([&] { coin = &MakeCoin({0, 3, 2.2f}); });
  // Without the magnet the coin only spins.
  Run(0.2f);
  EXPECT_FLOAT_EQ(coin->transform().position().z, 2.2f);
  BoosterEffects::Instance->UseBooster(PickType::Magnet, 15);
  // One short frame is enough for the magnet sphere to meet the coin and become its target. The
  // distance is measured from after this point, so the start of the pull does not blur the speed.
  world.AdvanceFrame(0.02f);
  GameObject* sphere = &ball.transform().Find("MagnetSphere")->gameObject();
  ASSERT_EQ(coin->target.Get(), sphere);
  float before = coin->transform().position().z;
  world.AdvanceFrame(0.1f);  // five physics steps
  // Five steps of 0.02 s at 4 units per second make 0.4 units.
  EXPECT_NEAR(before - coin->transform().position().z, 5 * 4 * 0.02f, 1e-4f);
  // Touching the magnet sphere starts the pull but is not a pick.
  EXPECT_FALSE(coin->isPick);
  EXPECT_EQ(coinPicks, 0);
  // It keeps flying until the ball's own collider touches it, and pays once.
  Run(0.5f);
  EXPECT_EQ(coinPicks, 1);
  EXPECT_TRUE(coin->isPick);
  Run(1.0f);
  EXPECT_FALSE(coin);
  EXPECT_EQ(coinPicks, 1);
}

TEST_F(CoinLogicTest, StopsWhereItIsWhenItsTargetIsGone) {
  ballTemplate = BallTemplate(2.0f, false);
  GameObject& ball = SpawnScene({0, 3, 0});
  Ref<CoinLogic> coin;
  world.Build([&] { coin = &MakeCoin({0, 3, 2.2f}); });
  BoosterEffects::Instance->UseBooster(PickType::Magnet, 15);
  Run(0.1f);
  ASSERT_TRUE(coin->target);
  // The magnet sphere is a child of the ball and is destroyed with it, which leaves the coin
  // without a target in mid-flight.
  GameObject::Destroy(&ball);
  // Lets the destruction take effect before the resting position is read.
  world.AdvanceFrame(kFrame);
  Vec3 stopped = coin->transform().position();
  Run(0.5f);
  EXPECT_FLOAT_EQ(coin->transform().position().z, stopped.z);
  EXPECT_FALSE(coin->isPick);
}

}  // namespace
