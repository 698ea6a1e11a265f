// The moments of a real level scene: confetti over the win panel and out of the chest's reward, and the daily
// reward's coins flying from today's plate into the menu's counter, each toned down by reduced motion.
#include <gtest/gtest.h>

#include <string>

#include "LevelSceneFixture.h"
#include "core/PlayerOptions.h"
#include "platform/widgets/RectTransform.h"

namespace {
using levelscene::paths::kChestOpenButton;
using levelscene::paths::kDailyRewardTakeButton;

class Moments : public levelscene::LevelScene {
 protected:
  // How many of the children of `path` named `prefix` + number are on screen.
  static int Showing(const std::string& path, const std::string& prefix, int upTo) {
    int n = 0;
    for (int i = 0; i < upTo; ++i) n += Shown(path + "/" + prefix + std::to_string(i));
    return n;
  }
  static Vec2 CentreOf(const std::string& path) {
    GameObject* obj = engine::FindActive(path);
    return obj ? obj->GetComponent<RectTransform>()->WorldCenter() : Vec2{-1e6f, -1e6f};
  }
};

TEST_F(Moments, ConfettiRainsOverTheWinPanelAndGoesAThirdAsThickUnderReducedMotion) {
  const std::string confetti = "Canvas/LevelEnd/WinPanel/Confetti";
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
    Load(2);
    PlayerOptions::SaveReducedMotion(reduced);
    Press(levelscene::paths::kPlayButton);
    EXPECT_EQ(Showing(confetti, "Piece", 60), 0) << "nothing before the win";
    Win();
    EXPECT_EQ(Showing(confetti, "Piece", 60), reduced ? 20 : 60);
    const float before = CentreOf(confetti + "/Piece0").y;
    RunFor(1);
    EXPECT_LT(CentreOf(confetti + "/Piece0").y, before) << "the paper falls";
    RunFor(3);
    EXPECT_EQ(Showing(confetti, "Piece", 60), 0) << "and is gone";
  }
}

TEST_F(Moments, TheChestsRewardBurstsOutOfItInConfetti) {
  Load(5);
  Press(levelscene::paths::kPlayButton);
  Win();
  const std::string confetti = "Canvas/Chest/Confetti";
  EXPECT_EQ(Showing(confetti, "Piece", 40), 0);
  Press(kChestOpenButton);
  RunFor(0.4f);
  ASSERT_EQ(Showing(confetti, "Piece", 40), 40);
  const Vec2 reward = CentreOf("Canvas/Chest/Panel/Reward");
  RunFor(0.3f);
  float farthest = 0;
  for (int i = 0; i < 40; ++i)
    farthest = std::max(farthest, Vec2::Distance(CentreOf(confetti + "/Piece" + std::to_string(i)), reward));
  EXPECT_GT(farthest, 150) << "thrown out from the reward";
}

TEST_F(Moments, TheDailyRewardsCoinsFlyFromTodaysPlateIntoTheMenusCounter) {
  const std::string coins = "Canvas/DailyRewardCoins";
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
    // The first scene of a new play day opens the screen, with day 1's plate (coins) ready.
    Player::SetUpFromZero();
    Player::isPlay = false;
    Player::newDay = true;
    PlayerOptions::SaveReducedMotion(reduced);
    world->RequestLoad(1);
    RunFor(0.1f);
    ASSERT_TRUE(Shown(kDailyRewardTakeButton));
    const Vec2 counter = CentreOf("Canvas/Menu/Coins");
    const int bank = Player::GetCoins();
    Press(kDailyRewardTakeButton);
    EXPECT_GT(Player::GetCoins(), bank) << "paid at once";
    EXPECT_FALSE(Shown("Canvas/DailyReward/Panel"));
    EXPECT_EQ(Showing(coins, "Coin", 12), reduced ? 4 : 12);
    RunFor(0.8f);
    EXPECT_LT(Vec2::Distance(CentreOf(coins + "/Coin0"), counter), 120) << "nearly at the counter";
    RunFor(0.5f);
    EXPECT_EQ(Showing(coins, "Coin", 12), 0);
    EXPECT_EQ(TextAt("Canvas/Menu/Coins/Amount"), std::to_string(Player::GetCoins())) << "counted up";
  }
}

}  // namespace
