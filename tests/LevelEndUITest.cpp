// The level-end screen and the pop-ups screen following the game state on a small level scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GameCoreTestSupport.h"
#include "level/LevelManager.h"
#include "platform/AnalyticsService.h"
#include "platform/Collider.h"
#include "platform/Rigidbody.h"
#include "platform/Time.h"
#include "ui/LevelEndUI.h"
#include "ui/PopUpsUI.h"

using gamecore_test::kFrame;

namespace {
// The game state, the level manager, the level-end screen with its two panels and the pop-ups screen.
class LevelEndScene : public gamecore_test::GameCoreTest {
 protected:
  void SetUp() override { Player::SetUpFromZero(); }
  // The time scale is static and outlives the scene; left at 0 it would freeze the delays of later
  // tests.
  void TearDown() override { Time::SetTimeScale(1); }

  // Fills the current world, so a test that loops over cases calls NewRun first and Build after
  // it. Each call points the members below at the new scene's objects.
  void Build(int level) {
    world->Build([&, level] {
      states = &GameObject::Create("States").AddComponent<GameStateManager>();
      GameObject::Create("Level").AddComponent<LevelManager>().level = level;
      GameObject& end = GameObject::Create("LevelEnd");
      screen = &end.AddComponent<LevelEndUI>();
      win = &GameObject::Create("Win", &end.transform());
      lose = &GameObject::Create("Lose", &end.transform());
      screen->winPanel = win;
      screen->losePanel = lose;
      GameObject& popUpsObject = GameObject::Create("PopUps");
      popUps = &popUpsObject.AddComponent<PopUpsUI>();
      endGame = &GameObject::Create("EndGame", &popUpsObject.transform());
      popUps->endGame = endGame;
      about = &GameObject::Create("About", &popUpsObject.transform());
      popUps->about = about;
      tutor = &GameObject::Create("TutorMobile", &popUpsObject.transform());
      popUps->tutorMobile = tutor;
      GameObject& ball = GameObject::Create("Ball");
      ball.SetTag("Player");
      ball.AddComponent<SphereCollider>();
      body = &ball.AddComponent<Rigidbody>();
      // There is no floor here. With gravity on, the ball would fall, which counts as movement,
      // and the resting cases of the tutorial could not be tested.
      body->SetUseGravity(false);
    });
    // Gives the new components one frame before a test changes the state.
    world->AdvanceFrame(kFrame);
  }

  // Borrowed pointers: the objects belong to the world, and these stay null until Build has run.
  GameStateManager* states = nullptr;
  LevelEndUI* screen = nullptr;
  PopUpsUI* popUps = nullptr;
  GameObject* win = nullptr;
  GameObject* lose = nullptr;
  GameObject* endGame = nullptr;
  GameObject* about = nullptr;
  GameObject* tutor = nullptr;
  Rigidbody* body = nullptr;
};

using LevelEndUITest = LevelEndScene;
using PopUpsUITest = LevelEndScene;
}  // namespace

// Each delay is bracketed by 0.05 s on either side. Fail is checked at 0.15 s, with both panels
// still hidden, and at 0.25 s, with the lose panel up; Finish is checked at 0.25 s and 0.35 s.
TEST_F(LevelEndUITest, StartsClosedAndShowsOnlyTheWantedPanelAfterItsDelay) {
  struct Case {
    GameState state;
    float delay;
    bool showsWin;
  } cases[] = {
      {GameState::Fail, 0.2f, false},
      {GameState::Finish, 0.3f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    NewRun();
    Player::SetUpFromZero();
    // Drops the log lines gathered so far, so that Logged answers for this row alone.
    lines.clear();
    Build(7);
    EXPECT_FALSE(win->activeSelf());
    EXPECT_FALSE(lose->activeSelf());
    states->ChangeState(c.state);
    RunFor(c.delay - 0.05f);
    EXPECT_FALSE(win->activeSelf());
    EXPECT_FALSE(lose->activeSelf());
    RunFor(0.1f);
    EXPECT_EQ(win->activeSelf(), c.showsWin);
    EXPECT_EQ(lose->activeSelf(), !c.showsWin);
    EXPECT_TRUE(Logged(c.showsWin ? "Show win panel" : "Show lose panel"));
  }
}

// A wait counted in real time would be over within the paused second. Here the full 0.3 s still
// has to pass after the scale returns to 1: the panel is hidden at 0.25 s and up at 0.35 s.
TEST_F(LevelEndUITest, WaitStandsStillWhileTimeIsPaused) {
  Build(7);
  Time::SetTimeScale(0);
  states->ChangeState(GameState::Finish);
  RunFor(1.0f);
  EXPECT_FALSE(win->activeSelf());
  Time::SetTimeScale(1);
  RunFor(0.25f);
  EXPECT_FALSE(win->activeSelf());
  RunFor(0.1f);
  EXPECT_TRUE(win->activeSelf());
}

TEST_F(LevelEndUITest, NextStartHidesBothPanels) {
  Build(7);
  states->ChangeState(GameState::Fail);
  RunFor(0.3f);
  ASSERT_TRUE(lose->activeSelf());
  // No frame runs between this change and the checks, so the panels have to close inside
  // ChangeState itself.
  states->ChangeState(GameState::Start);
  EXPECT_FALSE(lose->activeSelf());
  EXPECT_FALSE(win->activeSelf());
}

// Level 30 is the last and 29 the control. The end-of-game pop-up and its event are checked before
// another frame runs; the following second outlasts the 0.3 s win delay, which shows that on level
// 30 the win panel does not come late either.
TEST_F(PopUpsUITest, LastLevelEndsTheGameAtOnceInsteadOfTheWinPanel) {
  struct Case {
    int level;
    bool last;
  } cases[] = {{30, true}, {29, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    NewRun();
    Player::SetUpFromZero();
    Build(c.level);
    // The first row records a GameEnd event. Without this the level 29 row would find it and look
    // as if it had ended the game.
    AnalyticsService::ClearRecorded();
    states->ChangeState(GameState::Finish);
    EXPECT_EQ(endGame->activeSelf(), c.last);
    bool reported = false;
    for (const auto& e : AnalyticsService::Recorded()) reported |= e.fields.value("event", "") == "GameEnd";
    EXPECT_EQ(reported, c.last);
    RunFor(1.0f);
    EXPECT_EQ(win->activeSelf(), !c.last);
  }
}

TEST_F(PopUpsUITest, LevelOneTutorialWaitsThreeSecondsForTheBallToMove) {
  struct Case {
    int level;
    float moveAt;      // seconds after Start; beyond the run: the ball never moves
    bool tutorAt3;     // the tutorial is up at 3.1 s
  } cases[] = {
      {1, 1.0f, false},  // moved in time: no tutorial
      {1, 99.0f, true},  // resting: the tutorial comes
      {2, 99.0f, false}, // other levels have none
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moveAt);
    NewRun();
    Player::SetUpFromZero();
    Build(c.level);
    states->ChangeState(GameState::Start);
    // Both branches stop at 3.1 s, just past the three-second wait: a ball moved at 1.0 s runs 1.0
    // and then 2.1, while 99 is cut down to 3.1 and the ball is never pushed.
    RunFor(std::min(c.moveAt, 3.1f));
    if (c.moveAt < 3.1f) {
      body->SetVelocity({0, 0, 1});
      RunFor(3.1f - c.moveAt);
    }
    EXPECT_EQ(tutor->activeSelf(), c.tutorAt3);
  }
}

TEST_F(PopUpsUITest, FirstMovementHidesTheShownTutorialAndEveryOtherPopUp) {
  Build(1);
  states->ChangeState(GameState::Start);
  // Opened by hand before the tutorial appears, so the later checks cover a pop-up that the
  // tutorial did not bring up.
  popUps->ShowAbout();
  RunFor(3.1f);
  ASSERT_TRUE(tutor->activeSelf());
  ASSERT_TRUE(about->activeSelf());
  body->SetVelocity({0, 0, 1});
  RunFor(0.1f);
  EXPECT_FALSE(tutor->activeSelf());
  EXPECT_FALSE(about->activeSelf());
}
