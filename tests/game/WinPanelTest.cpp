/*
 * Plays the end of a won level in a small scene and checks what is paid, when, and how often. Win
 * sets the picked coins and the wheel angle and then shows the panel, which offers ten times the
 * coins. Next pays that sum; Bonus first has the roulette multiply it by the slot nearest the
 * wheel's angle. The coins arrive one second after the press, and the next level loads half a
 * second later. The fixture's pointers are refilled by BuildLevel on every load of Level1 and must
 * not be followed once Level2 has replaced it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameCoreTestSupport.h"
#include "StorageTestSupport.h"
#include "engine/PrefsStore.h"
#include "UiFixtures.h"
#include "core/GameStateManager.h"
#include "level/LevelManager.h"
#include "platform/SceneManager.h"
#include "platform/widgets/Label.h"
#include "rewards/CoinToBar.h"
#include "rewards/WinPanel.h"
#include "rewards/WinRoulette.h"

namespace {
using gamecore_test::kFrame;

// The same constants place the buttons and aim the presses, so the two cannot drift apart.
constexpr Vec2 kNextAt{300, 500};
constexpr Vec2 kBonusAt{780, 500};
constexpr Vec3 kSpawn{100, 200, 0};
constexpr Vec3 kCounter{900, 1800, 0};

// Level 1 of a three-scene list with the win panel hidden until the level is won, as the level-end screen
// shows it. The wheel stands still at a chosen angle unless a test sets it turning.
class WinPanelTest : public gamecore_test::GameCoreTest {
 protected:
  void SetUp() override {
    engine::InputFeed::SetScreenSize(540, 960);
    Player::SetUpFromZero();
    world->AddScene({"Boot", [] {}});
    // Boot takes index 0, so level 1 is scene 1. BuildLevel runs again on each load, which lets a
    // test ask for scene 1 to get a fresh panel.
    world->AddScene({"Level1", [this] { BuildLevel(); }});
    world->AddScene({"Level2", [] { GameObject::Create("In level 2"); }});
    world->RequestLoad(1);
    world->AdvanceFrame(kFrame);
  }

  void BuildLevel() {
    GameObject::Create("States").AddComponent<GameStateManager>();
    level = &GameObject::Create("Level").AddComponent<LevelManager>();
    GameObject& canvas = uitest::MakeCanvas();
    GameObject& wheelRoot = GameObject::Create("Roulette", &canvas.transform());
    roulette = &wheelRoot.AddComponent<WinRoulette>();
    // At speed 0 the wheel still stands at the angle given to Win when the bonus is pressed.
    roulette->rotateSpeed = 0;
    // Each slot is an angle in degrees and its multiplier.
    roulette->slots = {{10, 2}, {100, 3}, {190, 4}, {280, 5}};
    wheel = &uitest::MakeWidget("Wheel", wheelRoot.transform(), {540, 1200}, {400, 400}).AddComponent<RectTransform>();
    roulette->wheel = wheel;

    panelObject = &GameObject::Create("WinPanel", &canvas.transform());
    panelObject->AddComponent<RectTransform>().Stretch();
    panel = &panelObject->AddComponent<WinPanel>();
    panel->roulette = roulette;
    next = &uitest::MakeButton("Next", panelObject->transform(), kNextAt);
    bonus = &uitest::MakeButton("Bonus", panelObject->transform(), kBonusAt);
    panel->nextLevel = next;
    panel->adReward = bonus;
    reward = &GameObject::Create("Reward", &panelObject->transform()).AddComponent<Label>();
    panel->coinRewardText = reward;
    GameObject& spawn = GameObject::Create("Spawn");
    spawn.transform().SetPosition(kSpawn);
    GameObject& counter = GameObject::Create("Counter");
    counter.transform().SetPosition(kCounter);
    panel->coinSpawnPoint = &spawn;
    panel->coinEndPoint = &counter;
    // Drops the pointers to coins of an earlier load, which went with their scene.
    coins.clear();
    for (int i = 0; i < 3; ++i) {
      GameObject& coin = GameObject::Create("Coin", &canvas.transform());
      coin.AddComponent<Image>();
      coins.push_back(&coin.AddComponent<CoinToBar>());
      panel->smallCoins.emplace_back(coins.back());
      coin.SetActive(false);
    }
    // Hidden only after every field is wired; the panel works out its reward once Win shows it.
    panelObject->SetActive(false);
  }

  // The level is won with `picked` coins and the wheel at `wheelAngle`: the panel shows up.
  void Win(int picked, float wheelAngle) {
    // The angle and the coins must be set before the panel is activated, since the reward text is
    // made from levelCoins when it appears. The balance is read last, so later differences hold
    // the payout alone.
    wheel->SetRotationZ(wheelAngle);
    level->levelCoins = picked;
    panelObject->SetActive(true);
    world->AdvanceFrame(kFrame);
    coinsBefore = Player::GetCoins();
  }

  LevelManager* level = nullptr;
  WinRoulette* roulette = nullptr;
  RectTransform* wheel = nullptr;
  GameObject* panelObject = nullptr;
  WinPanel* panel = nullptr;
  Button* next = nullptr;
  Button* bonus = nullptr;
  Label* reward = nullptr;
  std::vector<CoinToBar*> coins;
  int coinsBefore = 0;
};

// The wheel and the blast coins are tested in the same scene, where they do their work.
class WinRouletteTest : public WinPanelTest {};
class CoinToBarTest : public WinPanelTest {};

TEST_F(WinPanelTest, BonusOfThreeOnTwelveCoinsPaysAfterOneSecondAndLoadsTheNextLevelHalfASecondLater) {
  Win(12, 95);  // nearest slot: 100 degrees, multiplier 3
  EXPECT_EQ(reward->text, "+120");

  // Pressed without advancing the world, so the loop below sees every frame from the press on and
  // can note the times.
  uitest::Down(kBonusAt);
  uitest::Up(kBonusAt);
  double pressedAt = -1, paidAt = -1, loadedAt = -1;
  // The frame limit ends the loop even if the level never loads.
  for (int frame = 0; frame < 150 && loadedAt < 0; ++frame) {
    world->AdvanceFrame(kFrame);
    // Once pressedAt is set, the condition stops at its first part, so the label is no longer read
    // after Level1 is gone.
    if (pressedAt < 0 && reward && reward->text == "+360") pressedAt = world->time();
    if (paidAt < 0 && Player::GetCoins() != coinsBefore) paidAt = world->time();
    if (SceneManager::ActiveSceneIndex() == 2) loadedAt = world->time();
  }
  ASSERT_GT(pressedAt, 0);
  EXPECT_TRUE(Logged("3"));
  EXPECT_EQ(Player::GetCoins() - coinsBefore, 360);
  // Events are noticed only at frame ends, hence the allowance of two frames.
  EXPECT_NEAR(paidAt - pressedAt, 1.0, 2 * kFrame);
  EXPECT_NEAR(loadedAt - paidAt, 0.5, 2 * kFrame);
  EXPECT_EQ(Player::GetLevel(), 2);
  EXPECT_NE(GameObject::Find("In level 2"), nullptr);
}

// A game killed between the payout and the next level keeps the state before the win, never the coins
// without the level or the level without the coins.
TEST_F(WinPanelTest, PayoutAndNextLevelReachTheSaveInOneCommit) {
  // Declared before the store, so the directory is removed after the store is gone.
  storage_test::TempDir dir;
  engine::PrefsStore file(dir.Path());
  engine::SetCurrentPrefs(&file);
  Player::SavePlayerData();
  // Reads the file itself and not the store's memory, so it shows what a killed game would find. A
  // key that was never written reads as 0.
  const auto onDisk = [&dir](const char* key) {
    std::string error;
    const auto entries = engine::PrefsStore::ReadFile(dir.Path(), error).value();
    for (const auto& [name, value] : entries)
      if (name == key) return std::get<int>(value);
    return 0;
  };
  Win(12, 95);
  uitest::Down(kNextAt);
  uitest::Up(kNextAt);
  // 1.2 seconds lies between the payout at 1.0 and the load at 1.5; the further half second below
  // passes the load.
  RunFor(1.2f);
  EXPECT_EQ(Player::GetCoins() - coinsBefore, 120) << "paid in memory";
  EXPECT_EQ(onDisk("coins"), coinsBefore);
  EXPECT_EQ(onDisk("level"), 0);
  RunFor(0.5f);
  EXPECT_EQ(onDisk("coins"), coinsBefore + 120);
  EXPECT_EQ(onDisk("level"), 2);
  // Back to the fixture's store before the local one goes out of scope.
  engine::SetCurrentPrefs(&prefs);
}

TEST_F(WinPanelTest, FirstPressLocksBothButtonsSoTheLevelPaysAndEndsOnce) {
  struct Case {
    Vec2 first, second;
    int paid;
  } cases[] = {
      {kBonusAt, kNextAt, 360},  // the multiplied reward, and no plain one after it
      {kNextAt, kBonusAt, 120},  // the plain reward; the bonus can no longer multiply or pay again
      {kNextAt, kNextAt, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paid);
    world->RequestLoad(1);
    world->AdvanceFrame(kFrame);
    // The count carries over from case to case, so only the difference is checked.
    const int levelsWon = Player::picks[PickType::Level];
    Win(12, 95);
    uitest::Click(*world, c.first);
    EXPECT_FALSE(next->interactable());
    EXPECT_FALSE(bonus->interactable());
    uitest::Click(*world, c.second);
    // Well past the 1.5 seconds to the next level, so a second payout would have time to show.
    RunFor(2);
    EXPECT_EQ(Player::GetCoins() - coinsBefore, c.paid);
    EXPECT_EQ(Player::picks[PickType::Level] - levelsWon, 1);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 2);
  }
}

TEST_F(WinPanelTest, LevelWonWithoutCoinsShowsZeroAndAMultiplierStillPaysZero) {
  // The wheel points exactly at the slot for 5, and five times nothing is still nothing.
  Win(0, 280);
  EXPECT_EQ(reward->text, "+0");
  uitest::Click(*world, kBonusAt);
  EXPECT_EQ(reward->text, "+0");
  RunFor(1.2f);
  EXPECT_EQ(Player::GetCoins(), coinsBefore);
}

TEST_F(CoinToBarTest, BlastCoinsFlyFromTheRewardIntoTheCounterAndSwitchOff) {
  Win(5, 95);
  uitest::Click(*world, kNextAt);
  for (CoinToBar* coin : coins) {
    EXPECT_TRUE(coin->gameObject().activeSelf());
    EXPECT_TRUE(coin->gameObject().GetComponent<Image>()->enabled());
    EXPECT_NE(coin->state, CoinToBar::State::Start);
  }
  RunFor(0.5f);
  for (CoinToBar* coin : coins) EXPECT_EQ(coin->state, CoinToBar::State::ToEnd);
  // About 1.05 seconds after the press, just past the payout, the coins have switched themselves
  // off.
  RunFor(0.55f);
  for (CoinToBar* coin : coins) {
    EXPECT_FALSE(coin->gameObject().activeSelf());
    EXPECT_FALSE(coin->gameObject().GetComponent<Image>()->enabled());
    // They need only come close to the counter, not reach it exactly.
    EXPECT_LT(Vec3::Distance(coin->transform().position(), kCounter), 60.0f);
  }
}

TEST_F(WinRouletteTest, WheelTurnsAtItsSpeedStandsStillWhilePausedAndStaysStopped) {
  Win(1, 0);
  // Set after Win, so the turn starts from 0: 160 degrees a second for half a second is 80, give
  // or take the frame steps.
  roulette->rotateSpeed = 160;
  RunFor(0.5f);
  const float turned = wheel->transform().eulerAngles().z;
  EXPECT_NEAR(turned, 80, 2);
  // Frames go on while paused, so the wheel has to turn by scaled time.
  world->SetTimeScale(0);
  RunFor(0.5f);
  EXPECT_NEAR(wheel->transform().eulerAngles().z, turned, 1e-3f);
  world->SetTimeScale(1);
  roulette->StopSpin();
  // Leaves 0.2 seconds for the stop before the resting angle is taken.
  RunFor(0.2f);
  const float stopped = wheel->transform().eulerAngles().z;
  RunFor(0.5f);
  EXPECT_NEAR(wheel->transform().eulerAngles().z, stopped, 1e-3f);
}

TEST_F(WinRouletteTest, RoulettePicksTheNearestSlotWithoutWrappingAround) {
  const std::vector<WinRoulette::Slot> quarters = {{10, 2}, {100, 3}, {190, 4}, {280, 5}};
  struct Case {
    std::vector<WinRoulette::Slot> slots;
    float wheelAngle;
    const char* number;
  } cases[] = {
      {quarters, 355, "5"},  // distances 345, 255, 165, 75: the slot at 280, not the one at 10 across 0 degrees
      {quarters, -80, "5"},  // 280 once taken modulo 360
      {quarters, 101, "3"},
      {{{60, 7}, {60, 8}}, 20, "7"},  // equal distances: the earlier slot wins
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wheelAngle);
    // Without this, an earlier case's number could stand in for a missing one.
    lines.clear();
    roulette->slots = c.slots;
    wheel->SetRotationZ(c.wheelAngle);
    // Distance is the plain difference between the two angles, and only a strictly smaller one
    // replaces the slot found so far.
    roulette->CheckWinSlot();
    ASSERT_FALSE(Lines(Log::Level::Info).empty());
    EXPECT_EQ(Lines(Log::Level::Info).back(), c.number);
  }
}

TEST_F(WinPanelTest, WheelWithoutSlotsStillLetsTheBonusPayThePlainReward) {
  roulette->slots.clear();
  Win(4, 0);
  uitest::Click(*world, kBonusAt);
  RunFor(1.2f);
  // Four coins give 40, and with no multiplier chosen the bonus pays just that.
  EXPECT_EQ(Player::GetCoins() - coinsBefore, 40);
  EXPECT_EQ(Lines(Log::Level::Warning).back(), "Roulette Roulette has no slots or no wheel: no multiplier chosen");
}
}  // namespace
