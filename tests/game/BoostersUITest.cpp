// The booster HUD on a fixture level: the buttons follow the charges, the countdowns end the magnet and the
// shield, stand still in pause, carry over to a respawned ball, and the size indicator follows grow and shrink.
#include <gtest/gtest.h>

#include "BoosterFixture.h"

using namespace booster_fixture;

namespace {

// Runs the HUD against a real ball, so a click or a pick-up goes through BoosterEffects and the
// HUD's countdown later switches the effect off.
class BoostersUITest : public BoosterScene {
 protected:
  // A level with the ball, its respawn and the HUD; `shields` and `magnets` charges owned.
  BoosterEffects& Level(int shields, int magnets) {
    // Charges are set before the HUD is built, so its counters and buttons start from them.
    Player::stash[Resource::Shield] = shields;
    Player::stash[Resource::Magnet] = magnets;
    SpawnScene();
    world.Build([&] { hud = MakeHud(); });
    world.AdvanceFrame(kFrame);
    // The reference belongs to the current ball; after a respawn, read Instance again.
    return *BoosterEffects::Instance;
  }
  Button& ShieldButton() const { return *hud.shield->gameObject().GetComponent<Button>(); }
  Button& MagnetButton() const { return *hud.magnet->gameObject().GetComponent<Button>(); }
  GameObject& Glow(BoosterCounter& c) const { return *c.glow; }
  Hud hud;
};

TEST_F(BoostersUITest, ShieldButtonFollowsTheChargesAndTheFirstCountdownEndsTheShield) {
  BoosterEffects& fx = Level(2, 0);
  EXPECT_EQ(hud.shield->counterText->text, "x2");
  EXPECT_EQ(hud.magnet->counterText->text, "x0");
  EXPECT_TRUE(ShieldButton().interactable());
  EXPECT_FALSE(MagnetButton().interactable());

  // A click spends one charge, 2 to 1, and starts a 15 s shield.
  ShieldButton().onClick.Invoke();
  EXPECT_TRUE(fx.effectsStatus[PickType::Shield]);
  EXPECT_FALSE(fx.gameObject().GetComponent<BallHealth>()->canDead);
  EXPECT_EQ(Player::stash[Resource::Shield], 1);
  EXPECT_EQ(hud.shield->counterText->text, "x1");
  EXPECT_TRUE(ShieldButton().interactable()) << "a charge is left";
  EXPECT_TRUE(Glow(*hud.shield).activeSelf());

  Run(5);
  // The glow shows the share of time left: 5 s of 15 are gone, so 10/15, about 0.67.
  float fill = Glow(*hud.shield).GetComponent<Image>()->fillAmount();
  EXPECT_NEAR(fill, 10.0f / 15.0f, 0.01f);
  // The second charge during the countdown does not extend the shield.
  ShieldButton().onClick.Invoke();
  EXPECT_EQ(hud.shield->counterText->text, "x0");
  EXPECT_FALSE(ShieldButton().interactable());
  // 5 + 9.9 = 14.9 s since the first click, just short of the end. The next 0.2 s passes 15 s,
  // which would not end the shield if the second click had prolonged it.
  Run(9.9f);
  EXPECT_TRUE(fx.effectsStatus[PickType::Shield]);
  Run(0.2f);
  EXPECT_FALSE(fx.effectsStatus[PickType::Shield]);
  EXPECT_TRUE(fx.gameObject().GetComponent<BallHealth>()->canDead);
  EXPECT_FALSE(ShieldButton().interactable()) << "no charge left";
  EXPECT_EQ(Player::stash[Resource::Shield], 0);
}

TEST_F(BoostersUITest, AMagnetPickUpCountsDownItsOwnDurationAndSpendsNoCharge) {
  BoosterEffects& fx = Level(0, 3);
  // Calls the effect directly, as a pick-up would, with 10 s instead of the 15 s of a click. The
  // HUD has to take the duration from the call.
  fx.UseBooster(PickType::Magnet, 10);
  EXPECT_TRUE(Glow(*hud.magnet).activeSelf());
  // Three charges are owned, yet the button is locked while the picked-up magnet runs; it opens
  // again when the countdown ends.
  EXPECT_FALSE(MagnetButton().interactable());
  EXPECT_TRUE(fx.magnetSphere->activeSelf());
  Run(9.9f);
  EXPECT_TRUE(fx.effectsStatus[PickType::Magnet]);
  Run(0.2f);
  EXPECT_FALSE(fx.effectsStatus[PickType::Magnet]);
  EXPECT_FALSE(fx.magnetSphere->activeSelf());
  EXPECT_FALSE(Glow(*hud.magnet).activeSelf());
  // The fill is back at full after the end, not left at zero.
  EXPECT_FLOAT_EQ(Glow(*hud.magnet).GetComponent<Image>()->fillAmount(), 1.0f);
  EXPECT_TRUE(MagnetButton().interactable());
  EXPECT_EQ(hud.magnet->counterText->text, "x3");
  EXPECT_EQ(Player::stash[Resource::Magnet], 3);
}

TEST_F(BoostersUITest, ThePauseHoldsTheCountdown) {
  BoosterEffects& fx = Level(1, 0);
  ShieldButton().onClick.Invoke();
  Run(5);
  world.SetTimeScale(0);
  // Frames still advance here, but at time scale 0 they add no game time to the countdown.
  Run(5);
  world.SetTimeScale(1);
  Run(9.9f);
  EXPECT_TRUE(fx.effectsStatus[PickType::Shield]) << "19.9 s of wall time, 14.9 s of game time";
  Run(0.2f);
  EXPECT_FALSE(fx.effectsStatus[PickType::Shield]);
}

TEST_F(BoostersUITest, ShieldAndMagnetCarryOverARespawnAtTheEndOfTheFrame) {
  BoosterEffects& first = Level(1, 1);
  ShieldButton().onClick.Invoke();
  MagnetButton().onClick.Invoke();
  Run(5);
  // A fall: the shielded ball is replaced without a life lost.
  GameObject& old = first.gameObject();
  world.Build([&] { old.transform().SetPosition({0, -6, 0}); });
  // A single frame has to cover everything: noticing the fall, replacing the ball and handing both
  // effects to the new one.
  world.AdvanceFrame(kFrame);
  ASSERT_TRUE(BoosterEffects::Instance);
  BoosterEffects& fresh = *BoosterEffects::Instance;
  // Only addresses are compared, because the old ball may already be destroyed.
  ASSERT_NE(&fresh.gameObject(), &old);
  EXPECT_TRUE(fresh.effectsStatus[PickType::Shield]);
  EXPECT_TRUE(fresh.effectsStatus[PickType::Magnet]);
  // The flags alone would not be enough: the new ball must really be protected and its own magnet
  // sphere switched on.
  EXPECT_FALSE(fresh.gameObject().GetComponent<BallHealth>()->canDead);
  EXPECT_TRUE(fresh.magnetSphere->activeSelf());
  EXPECT_EQ(Player::stash[Resource::Life], 5);
  // The countdowns were not restarted: they end the effects on the new ball 15 s after the clicks.
  Run(9.8f);
  EXPECT_TRUE(fresh.effectsStatus[PickType::Shield]);
  // 5 + 9.8 + 0.3 s plus the respawn frame is just over 15 s since the clicks. A countdown
  // restarted at the respawn would still have nearly 5 s to go.
  Run(0.3f);
  EXPECT_FALSE(fresh.effectsStatus[PickType::Shield]);
  EXPECT_FALSE(fresh.effectsStatus[PickType::Magnet]);
  EXPECT_TRUE(fresh.gameObject().GetComponent<BallHealth>()->canDead);
}

TEST_F(BoostersUITest, SizeIndicatorShowsTheGrowCountdownAndARespawnHidesIt) {
  BoosterEffects& fx = Level(0, 0);
  GameObject& indicator = hud.size->gameObject();
  EXPECT_FALSE(indicator.activeSelf());
  fx.UseBooster(PickType::Increase, 3);
  EXPECT_TRUE(indicator.activeSelf());
  EXPECT_TRUE(hud.iconBig->activeSelf());
  EXPECT_FALSE(hud.iconSmall->activeSelf());
  Run(1.5f);
  // Half of the 3 s has passed, so half the ring is left.
  EXPECT_NEAR(Glow(*hud.size).GetComponent<Image>()->fillAmount(), 0.5f, 0.02f);
  // Brings the total to 3.1 s, past the end of the countdown.
  Run(1.6f);
  EXPECT_FALSE(indicator.activeSelf());
  EXPECT_FALSE(hud.iconBig->activeSelf());

  BoosterEffects::Instance->UseBooster(PickType::Decrease, 10);
  EXPECT_TRUE(hud.iconSmall->activeSelf());
  Run(1);
  // About 9 of the 10 s remain, so only the loss of the ball can hide the indicator. Size effects
  // are not carried over, unlike shield and magnet.
  BoosterEffects::Instance->gameObject().GetComponent<BallHealth>()->Dead();
  world.AdvanceFrame(kFrame);
  EXPECT_FALSE(indicator.activeSelf()) << "the old ball's shrink is gone";
}

}  // namespace
