/*
 * Drives the sale of a life after a lost level, by clicks or direct calls, and checks the purse,
 * the lives, the game state and the order of the analytics events. SetUp loads a scene that
 * BuildLevel fills; LoseWith then puts it in the lost state with a known purse, a life count to
 * compare with and an empty event record. A sale on the lose panel resumes play, while one on the
 * pop-up leaves the state at Fail. Looped cases share one world, so LoseWith has to run before a
 * case acts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameCoreTestSupport.h"
#include "UiFixtures.h"
#include "core/GameStateManager.h"
#include "level/LevelManager.h"
#include "platform/AnalyticsService.h"
#include "platform/SceneManager.h"
#include "rewards/GetLives.h"
#include "rewards/LosePanel.h"

namespace {
using gamecore_test::kFrame;

// Canvas positions, used both to place the buttons and to click them. They are not screen pixels:
// 780 lies beyond the 540 wide screen.
constexpr Vec2 kLoseBuyAt{300, 500};
constexpr Vec2 kPopUpBuyAt{780, 500};

// Level 1 just lost: the lose panel is up, and the get-lives pop-up sits beside it.
class LosePanelTest : public gamecore_test::GameCoreTest {
 protected:
  // Boot takes index 0 so that the level gets index 1, the number the exit event reports. The load
  // is carried out by the frame after the request, and the pointers below are null until then.
  void SetUp() override {
    engine::InputFeed::SetScreenSize(540, 960);
    Player::SetUpFromZero();
    world->AddScene({"Boot", [] {}});
    world->AddScene({"Level1", [this] { BuildLevel(); }});
    world->RequestLoad(1);
    world->AdvanceFrame(kFrame);
  }

  // Runs again whenever scene 1 is reloaded and points the fixture's members at the new objects,
  // so a test that reads losePanel after a reload sees the new panel.
  void BuildLevel() {
    states = &GameObject::Create("States").AddComponent<GameStateManager>();
    GameObject::Create("Level").AddComponent<LevelManager>();
    GameObject& canvas = uitest::MakeCanvas();
    losePanel = &GameObject::Create("LosePanel", &canvas.transform()).AddComponent<LosePanel>();
    losePanel->buyLife = &uitest::MakeButton("Buy", canvas.transform(), kLoseBuyAt);
    popUp = &GameObject::Create("GetLives", &canvas.transform()).AddComponent<GetLives>();
    popUp->buyLife = &uitest::MakeButton("PopUpBuy", canvas.transform(), kPopUpBuyAt);
  }

  // The level is lost with exactly `coins` in the purse.
  void LoseWith(int coins) {
    // Empties the purse first, so what an earlier case left does not add to `coins`.
    Player::ConsumeCoins(Player::GetCoins());
    Player::AddResource(Resource::Coin, coins);
    states->ChangeState(GameState::Fail);
    world->AdvanceFrame(kFrame);
    // Baseline for this case: lives pile up over looped cases, so the tests compare differences.
    // The record is cleared last to keep the events of this preparation out of ReportedFlows.
    livesBefore = Player::GetLifes();
    AnalyticsService::ClearRecorded();
  }

  // "sink"/"source" and the source of each resource event, then "state" for each progression event.
  static std::vector<std::string> ReportedFlows() {
    // Keeps the order of recording. A purchase gives "sink Coin 250 loseScreen"; a design event
    // gives its bare name, such as "LevelExit"; other kinds are skipped.
    std::vector<std::string> out;
    for (const AnalyticsEvent& e : AnalyticsService::Recorded()) {
      if (e.kind == EventKind::Resource)
        out.push_back(e.fields["flow"].get<std::string>() + " " + e.fields["itemType"].get<std::string>() + " " +
                      std::to_string(e.fields["amount"].get<int>()) + " " + e.fields["itemId"].get<std::string>());
      else if (e.kind == EventKind::Progression)
        out.push_back("progression " + e.fields["status"].get<std::string>());
      else if (e.kind == EventKind::Design)
        out.push_back(e.fields["event"].get<std::string>());
    }
    return out;
  }

  GameStateManager* states = nullptr;
  LosePanel* losePanel = nullptr;
  GetLives* popUp = nullptr;
  int livesBefore = 0;
};

// The get-lives pop-up sits in the same scene.
class GetLivesTest : public LosePanelTest {};

TEST_F(LosePanelTest, BuyButtonSellsALifeOnlyWhenTheCoinsPayForIt) {
  // Both sides of the price of 250: an exact purse is enough, one coin less is not.
  struct Case {
    int coins;
    bool bought;
  } cases[] = {
      {250, true},
      {249, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    LoseWith(c.coins);
    EXPECT_EQ(losePanel->buyLife->interactable(), c.bought);
    uitest::Click(*world, kLoseBuyAt);
    EXPECT_EQ(Player::GetCoins(), c.bought ? 0 : c.coins);
    EXPECT_EQ(Player::GetLifes() - livesBefore, c.bought ? 1 : 0);
    // Holds in both cases: after a sale 0 coins are left, and after a refusal the button was
    // already off.
    EXPECT_FALSE(losePanel->buyLife->interactable());
    EXPECT_EQ(GameStateManager::State(), c.bought ? GameState::Play : GameState::Fail);
  }
}

TEST_F(LosePanelTest, LosePanelPurchaseReportsSpendingAndGainBeforePlayResumes) {
  LoseWith(250);
  uitest::Click(*world, kLoseBuyAt);
  const std::vector<std::string> expected = {"sink Coin 250 loseScreen", "source Life 1 loseScreen",
                                             "progression start"};
  EXPECT_EQ(ReportedFlows(), expected);
}

TEST_F(LosePanelTest, SecondPressBeforeTheButtonGreysOutIsRefused) {
  struct Case {
    bool onLosePanel;
    GameState after;  // only the lose panel resumes play
  } cases[] = {
      {true, GameState::Play},
      {false, GameState::Fail},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.onLosePanel);
    LoseWith(250);
    // The cast gives both branches one type; popUp then converts to the shared base by itself.
    LifeSeller* seller = c.onLosePanel ? static_cast<LifeSeller*>(losePanel) : popUp;
    // Called directly, because a click would stop at a greyed-out button. The first call takes 250
    // - 250 = 0 coins, so the second has to be refused by the seller's own check.
    seller->BuyLife();
    seller->BuyLife();
    EXPECT_EQ(Player::GetCoins(), 0);
    EXPECT_EQ(Player::GetLifes() - livesBefore, 1);
    EXPECT_EQ(GameStateManager::State(), c.after);
    EXPECT_TRUE(Logged("0 coins do not pay a life of 250: purchase refused"));
  }
}

TEST_F(GetLivesTest, PopUpButtonFollowsTheBalanceAndKeepsTheState) {
  LoseWith(0);
  EXPECT_FALSE(popUp->buyLife->interactable());
  // No frame runs between the gain and the check, so the button has to react to the balance change
  // itself. After the sale 300 - 250 = 50 coins are left, too few for another.
  Player::AddResource(Resource::Coin, 300);
  EXPECT_TRUE(popUp->buyLife->interactable());
  uitest::Click(*world, kPopUpBuyAt);
  EXPECT_EQ(Player::GetCoins(), 50);
  EXPECT_EQ(Player::GetLifes() - livesBefore, 1);
  EXPECT_FALSE(popUp->buyLife->interactable());
  EXPECT_EQ(GameStateManager::State(), GameState::Fail);
  const std::vector<std::string> expected = {"sink Coin 250 menuGetLife", "source Life 1 menuGetLife"};
  EXPECT_EQ(ReportedFlows(), expected);
}

TEST_F(LosePanelTest, ButtonShownAgainFollowsCoinsThatCameInWhileHidden) {
  struct Case {
    int coinsWhileHidden;
    bool usable;
  } cases[] = {
      {300, true},
      {100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coinsWhileHidden);
    LoseWith(250);
    // Spends all 250 coins, so the purse holds just coinsWhileHidden when the panel returns, and
    // the button starts out greyed. The sale also resumed play, hence the second change to Fail
    // before the panel is shown.
    uitest::Click(*world, kLoseBuyAt);
    losePanel->gameObject().SetActive(false);
    Player::AddResource(Resource::Coin, c.coinsWhileHidden);
    states->ChangeState(GameState::Fail);
    losePanel->gameObject().SetActive(true);
    EXPECT_EQ(losePanel->buyLife->interactable(), c.usable);
  }
}

TEST_F(LosePanelTest, FreeLifeCostsNothingAndResumesPlay) {
  // 10 coins could not buy a life, so the gain must come from the free path, which reports a
  // source and no sink.
  LoseWith(10);
  losePanel->AdsLife();
  EXPECT_EQ(Player::GetCoins(), 10);
  EXPECT_EQ(Player::GetLifes() - livesBefore, 1);
  EXPECT_EQ(GameStateManager::State(), GameState::Play);
  const std::vector<std::string> expected = {"source Life 1 rewarded", "progression start"};
  EXPECT_EQ(ReportedFlows(), expected);
}

TEST_F(LosePanelTest, ExitReportsLevelExitAndReloadsIntoTheMenuWhileRestartReloadsIntoPlay) {
  struct Case {
    bool exit;
    std::vector<std::string> reported;
    GameState afterReload;
  } cases[] = {
      {true, {"LevelExit", "progression fail"}, GameState::Wait},
      {false, {"progression fail", "progression start"}, GameState::Play},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exit);
    // Static, so it outlives the scene: Restart leaves it true and the new scene starts in Play,
    // Exit turns it false and the scene waits in the menu.
    Player::isPlay = true;
    LoseWith(0);
    // The reloaded scene brings a fresh panel with the default price.
    losePanel->lifeCost = 999;
    if (c.exit) losePanel->Exit();
    else losePanel->Restart();
    world->AdvanceFrame(kFrame);
    world->AdvanceFrame(kFrame);
    EXPECT_EQ(losePanel->lifeCost, 250);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
    EXPECT_EQ(Player::isPlay, !c.exit);
    EXPECT_EQ(GameStateManager::State(), c.afterReload);
    EXPECT_EQ(ReportedFlows(), c.reported);
    if (c.exit) {
      // The expected order puts LevelExit first, ahead of the failed progression. Its level is the
      // scene index, 1.
      const AnalyticsEvent levelExit = AnalyticsService::Recorded().front();
      EXPECT_EQ(levelExit.fields["fields"]["level"], 1);
    }
  }
}
}  // namespace
