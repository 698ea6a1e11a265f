// What the level-end screens of a real level scene tell and pay: the level's name as it starts and the next
// one's on the win panel, the last level's coins paid on the end-of-game pop-up, and the lose panel's word on
// where a new life picks up and its one free life a run.
#include <gtest/gtest.h>

#include <string>

#include "LevelSceneFixture.h"
#include "platform/AnalyticsService.h"
#include "platform/SceneManager.h"
#include "profile/RunRecord.h"
#include "rewards/LosePanel.h"

namespace {
using levelscene::paths::kBuyLifeButton;
using levelscene::paths::kEndGameExitButton;
using levelscene::paths::kFreeLifeButton;
using levelscene::paths::kRestartButton;
using levelscene::paths::kPlayButton;

using LevelEndScreens = levelscene::LevelScene;

int Reported(const std::string& event) {
  int n = 0;
  for (const AnalyticsEvent& e : AnalyticsService::Recorded()) n += e.fields.value("event", "") == event;
  return n;
}

TEST_F(LevelEndScreens, ALevelNamesItselfAsItStartsAndTheWinPanelNamesTheNext) {
  Load(4);
  EXPECT_FALSE(Shown("Canvas/Gameplay/LevelBanner")) << "not over the menu";
  Press(kPlayButton);
  RunFor(0.1f);
  ASSERT_TRUE(Shown("Canvas/Gameplay/LevelBanner"));
  EXPECT_EQ(TextAt("Canvas/Gameplay/LevelBanner/Number"), "LEVEL 4");
  EXPECT_EQ(TextAt("Canvas/Gameplay/LevelBanner/Name"), "Level 4");
  RunFor(2.5f);
  EXPECT_FALSE(Shown("Canvas/Gameplay/LevelBanner")) << "faded out";
  Win();
  EXPECT_EQ(TextAt("Canvas/LevelEnd/WinPanel/NextName"), "Next: Level 5");

  // A checkpoint taken while it shows puts its own banner in the same place instead.
  Load(4);
  Press(kPlayButton);
  RunFor(0.1f);
  TakeCheckpoint();
  EXPECT_FALSE(Shown("Canvas/Gameplay/LevelBanner"));
  EXPECT_TRUE(Shown("Canvas/Gameplay/Banner"));
}

TEST_F(LevelEndScreens, TheLastLevelPaysItsCoinsOnceOnTheEndOfGamePopUp) {
  struct Case {
    int picked;
    const char* amount;
    const char* note;
  } cases[] = {
      {33, "+330", "for 33 coins picked up"},
      {1, "+10", "for 1 coin picked up"},
      {0, "+0", "No coins picked up on this level"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picked);
    Load(30);
    Player::AddResource(Resource::Coin, 40);
    Press(kPlayButton);
    for (int i = 0; i < c.picked; ++i) Player::PickUp(PickType::Coin);
    AnalyticsService::ClearRecorded();
    Win();
    ASSERT_TRUE(Shown(kEndGameExitButton));
    const int paid = 40 + 10 * c.picked;
    EXPECT_EQ(Player::GetCoins(), paid);
    EXPECT_EQ(prefs.GetInt("coins"), paid);
    EXPECT_EQ(prefs.PendingCount(), 0u);
    EXPECT_EQ(TextAt("Canvas/PopUps/EndGame/Panel/Reward/Amount"), c.amount);
    EXPECT_EQ(TextAt("Canvas/PopUps/EndGame/Panel/Note"), c.note);
    EXPECT_EQ(TextAt("Canvas/PopUps/EndGame/Coins/Amount"), std::to_string(paid));
    EXPECT_EQ(Reported("GameEnd"), 1);

    // The ball rolling back through the finish does not pay the level again.
    RollTo({0, 0.5f, 5});
    Win();
    EXPECT_EQ(Player::GetCoins(), paid);

    Press(kEndGameExitButton);
    RunFor(0.1f);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
    EXPECT_FALSE(Player::isPlay);
    EXPECT_EQ(GameStateManager::State(), GameState::Wait);
    EXPECT_EQ(Player::GetCoins(), paid);
  }
}

// The wording is chosen each time the panel opens: the first loss comes before the checkpoint, the second,
// after a bought life, beyond it.
TEST_F(LevelEndScreens, LosePanelSaysWhereTheNextLifePicksUp) {
  const std::string hint = "Canvas/LevelEnd/LosePanel/Panel/Hint";
  Load(2);
  Press(kPlayButton);
  Player::AddResource(Resource::Coin, 250);
  LoseLastLife();
  EXPECT_EQ(TextAt(hint), "Keep rolling from the start?");
  Press(kBuyLifeButton);
  TakeCheckpoint();
  ASSERT_EQ(CheckpointManager::Instance->lastIndex, 0);
  LoseLastLife();
  EXPECT_EQ(TextAt(hint), "Keep rolling from the last checkpoint?");
}

// The free life stands for a rewarded wait: one a run. A second loss offers only coins, the restart and the exit;
// a run continued after the game was closed remembers it was taken; a restart is a new run with its own.
TEST_F(LevelEndScreens, TheFreeLifeIsOfferedOnceARun) {
  const std::string gone = "Canvas/LevelEnd/LosePanel/FreeLifeGone";
  Load(2);
  Press(kPlayButton);
  Player::AddResource(Resource::Coin, 250);
  LoseLastLife();
  ASSERT_TRUE(Shown(kFreeLifeButton));
  EXPECT_FALSE(Shown(gone));
  AnalyticsService::ClearRecorded();
  Press(kFreeLifeButton);
  EXPECT_EQ(GameStateManager::State(), GameState::Play);
  EXPECT_EQ(Player::GetLifes(), 1);
  TakeCheckpoint();
  ASSERT_EQ(RunRecord::Stored().value().freeLifeTaken, true);

  LoseLastLife();
  EXPECT_FALSE(Shown(kFreeLifeButton));
  EXPECT_TRUE(Shown(gone));
  EXPECT_TRUE(Shown(kBuyLifeButton));
  EXPECT_TRUE(Shown(kRestartButton));
  bool hidden = false;
  LosePanel& panel = *engine::FindByPath("Canvas/LevelEnd/LosePanel", hidden)->GetComponent<LosePanel>();
  panel.FreeLife();
  EXPECT_EQ(GameStateManager::State(), GameState::Fail) << "a second free life is refused";
  int rewarded = 0;
  for (const AnalyticsEvent& e : AnalyticsService::Recorded()) rewarded += e.fields.value("itemId", "") == "rewarded";
  EXPECT_EQ(rewarded, 1);

  // The game closed from outside and started again: the run goes on from its checkpoint without a new free life.
  Load(2);
  Press(levelscene::paths::kContinueRunButton);
  RunFor(0.2f);
  ASSERT_EQ(GameStateManager::State(), GameState::Play);
  LoseLastLife();
  EXPECT_FALSE(Shown(kFreeLifeButton));

  Press(kRestartButton);
  RunFor(0.2f);
  LoseLastLife();
  EXPECT_TRUE(Shown(kFreeLifeButton)) << "a new run";
  EXPECT_FALSE(Shown(gone));
}

}  // namespace
