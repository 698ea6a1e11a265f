// The pause menu and the end-of-game exit on a level scene that can be reloaded.
#include <gtest/gtest.h>

#include "GameCoreTestSupport.h"
#include "level/LevelManager.h"
#include "platform/AnalyticsService.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "ui/EndGame.h"
#include "ui/PauseMenu.h"

using gamecore_test::kFrame;

namespace {
// Scene 0 is the start-up scene; scenes 1 and 7 are levels with the game state, the level manager, a pause
// menu with one child and the end-of-game exit.
class PauseScene : public gamecore_test::GameCoreTest {
 protected:
  void SetUp() override {
    Player::SetUpFromZero();
    // Fills all indices up to 7, since a scene's index is its place in the list. Starting on 7
    // keeps a reload of the current level distinct from a return to level 1.
    for (int i = 0; i <= 7; ++i) {
      // Captures i by value: the builder runs at load time, long after the loop has ended.
      world->AddScene({"Scene " + std::to_string(i), [i] {
                         if (i == 0) return;
                         GameObject::Create("States").AddComponent<GameStateManager>();
                         GameObject::Create("Level").AddComponent<LevelManager>();
                         GameObject& menu = GameObject::Create("Pause");
                         menu.AddComponent<PauseMenu>();
                         GameObject::Create("Buttons", &menu.transform());
                         GameObject::Create("End").AddComponent<EndGame>();
                       }});
    }
    world->RequestLoad(7);
    world->AdvanceFrame(kFrame);
    // The menu exists only once the frame above has loaded the scene. Every test therefore starts
    // paused.
    Menu().Open();
  }
  // The time scale is shared by the whole process, and a test may end with it still stopped.
  void TearDown() override { Time::SetTimeScale(1); }

  // Looked up by name at each call, because a reload replaces the object and a kept reference
  // would dangle.
  static PauseMenu& Menu() { return *GameObject::Find("Pause")->GetComponent<PauseMenu>(); }
  // Opening and closing show and hide this child, so its active flag tells whether the menu is up.
  static GameObject& MenuButtons() { return Menu().transform().children()[0]->gameObject(); }
};

using PauseMenuTest = PauseScene;
using EndGameTest = PauseScene;
}  // namespace

TEST_F(PauseMenuTest, OpenStopsGameTimeUntilClosed) {
  ASSERT_TRUE(MenuButtons().activeSelf());
  const float stopped = Time::time();
  for (int i = 0; i < 30; ++i) world->AdvanceFrame(kFrame);
  // Exact equality is right here: at a time scale of zero the 30 frames add nothing.
  EXPECT_EQ(Time::time(), stopped);
  EXPECT_EQ(GameStateManager::State(), GameState::Wait);  // pausing leaves the game state alone
  Menu().Close();
  EXPECT_FALSE(MenuButtons().activeSelf());
  world->AdvanceFrame(kFrame);
  EXPECT_GT(Time::time(), stopped);
}

TEST_F(PauseMenuTest, ExitReportsTheLevelAndReloadsItIntoTheMenuWithTimeRunning) {
  Player::isPlay = true;
  AnalyticsService::ClearRecorded();
  Menu().Exit();
  // Checked before the next frame, so Exit itself has to restart time rather than leave it to the
  // reloaded scene.
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(Player::isPlay);
  int exits = 0;
  for (const auto& e : AnalyticsService::Recorded()) {
    // Events without an "event" field yield "" and are passed over.
    if (e.fields.value("event", "") != "LevelExit") continue;
    ++exits;
    EXPECT_EQ(e.fields["fields"], (Json{{"level", 7}}));
  }
  EXPECT_EQ(exits, 1);
  world->AdvanceFrame(kFrame);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 7);
  EXPECT_EQ(GameStateManager::State(), GameState::Wait);
  // SetUp had opened the menu, so hidden buttons show that the scene was built anew.
  EXPECT_FALSE(MenuButtons().activeSelf());
}

TEST_F(PauseMenuTest, RestartReloadsStraightIntoPlay) {
  Player::isPlay = true;
  AnalyticsService::ClearRecorded();
  Menu().Restart();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  const auto events = AnalyticsService::Recorded();
  ASSERT_FALSE(events.empty());
  // The abandoned attempt is reported as failed before anything else.
  EXPECT_EQ(events.front().fields["status"], "fail");
  world->AdvanceFrame(kFrame);
  EXPECT_EQ(GameStateManager::State(), GameState::Play);
}

TEST_F(EndGameTest, ExitGoesBackToTheFirstLevelInTheMenu) {
  // Undoes the Open in SetUp, so the exit is tried with time running.
  Menu().Close();
  Player::isPlay = true;
  GameObject::Find("End")->GetComponent<EndGame>()->Exit();
  world->AdvanceFrame(kFrame);
  // From level 7 back to 1, not a reload of 7 as the pause menu's exit does.
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
  EXPECT_FALSE(Player::isPlay);
  EXPECT_EQ(GameStateManager::State(), GameState::Wait);
}
