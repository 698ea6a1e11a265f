// Esc on a real level scene: it pauses during play and closes what the player opened, but the screens that end
// a level stay until they are answered, and play pauses on Esc again once the level goes on.
#include <gtest/gtest.h>

#include "LevelSceneFixture.h"
#include "app/ScreenKeys.h"
#include "platform/SceneManager.h"

namespace {
using levelscene::paths::kBuyLifeButton;
using levelscene::paths::kEndGameExitButton;
using levelscene::paths::kNextButton;
using levelscene::paths::kPauseResumeButton;
using levelscene::paths::kPlayButton;

class ScreenKeys : public levelscene::LevelScene {
 protected:
  void Esc() {
    app::HandleEscape();
    world->AdvanceFrame(levelscene::kFrame);
  }

  // Esc pauses the running level and Esc again resumes it.
  void ExpectEscPausesAndResumes() {
    ASSERT_EQ(GameStateManager::State(), GameState::Play);
    Esc();
    EXPECT_TRUE(Shown(kPauseResumeButton));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Esc();
    EXPECT_FALSE(Shown(kPauseResumeButton));
    EXPECT_EQ(Time::timeScale(), 1.0f);
  }
};

TEST_F(ScreenKeys, EscLeavesEveryScreenThatEndsALevelAsItIs) {
  struct Case {
    const char* what;
    int level;
    bool lost;
    const char* shown;  // a button of the screen on top
    GameState state;
  } cases[] = {
      {"lose panel", 2, true, kBuyLifeButton, GameState::Fail},
      {"win panel", 2, false, kNextButton, GameState::Finish},
      {"chest over the win panel", 5, false, levelscene::paths::kChestOpenButton, GameState::Finish},
      {"end-of-game pop-up", 30, false, kEndGameExitButton, GameState::Finish},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(c.level);
    Press(kPlayButton);
    if (c.lost) LoseLastLife();
    else Win();
    ASSERT_TRUE(Shown(c.shown));
    Esc();
    Esc();
    EXPECT_TRUE(Shown(c.shown));
    EXPECT_EQ(GameStateManager::State(), c.state);
    EXPECT_FALSE(Shown(kPauseResumeButton));
  }
}

TEST_F(ScreenKeys, EscPausesAgainOnceABoughtLifeResumesTheLevel) {
  Load(2);
  Press(kPlayButton);
  Player::AddResource(Resource::Coin, 250);
  LoseLastLife();
  Esc();
  Press(kBuyLifeButton);
  EXPECT_FALSE(Shown(kBuyLifeButton));
  ExpectEscPausesAndResumes();
}

TEST_F(ScreenKeys, EscPausesTheNextLevelAfterAWin) {
  Load(2);
  Press(kPlayButton);
  Win();
  Esc();
  Press(kNextButton);
  RunFor(2.0f);
  ASSERT_EQ(SceneManager::ActiveSceneIndex(), 2);
  ExpectEscPausesAndResumes();
}

TEST_F(ScreenKeys, EscStillClosesWhatThePlayerOpened) {
  struct Case {
    const char* button;
    const char* shown;
  } cases[] = {
      {levelscene::paths::kShopButton, "Canvas/Shop/Panel"},
      // The pop-ups screen closes as long as the end-of-game pop-up is not among what it shows.
      {levelscene::paths::kLivesButton, levelscene::paths::kGetLivesBuyButton},
  };
  Load(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Press(c.button);
    ASSERT_TRUE(Shown(c.shown));
    Esc();
    EXPECT_FALSE(Shown(c.shown));
    EXPECT_TRUE(Shown(kPlayButton));
  }
}

}  // namespace
