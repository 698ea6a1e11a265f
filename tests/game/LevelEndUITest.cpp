// The level-end screen and the pop-ups screen following the game state on a small level scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GameCoreTestSupport.h"
#include "engine/InputFeed.h"
#include "level/ChangeViewTrigger.h"
#include "level/LevelManager.h"
#include "platform/PlayerPrefs.h"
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
  // The save is reset before a scene is built, because Build adds components that may read the
  // player's state in their first frame.
  void SetUp() override { Player::SetUpFromZero(); }
  // The time scale is global and outlives a scene. WaitStandsStillWhileTimeIsPaused sets it to 0,
  // so it goes back to 1 after every test and later waits can run.
  void TearDown() override { Time::SetTimeScale(1); }

  // Builds the scene for one level and hands its parts to the tests through the pointer fields.
  // The panels and pop-ups are wired to their screens inside the build step, before the first
  // frame. Nothing here hides them, so a panel that a test finds closed was closed by the screen
  // itself.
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
      tutorPC = &GameObject::Create("TutorPC", &popUpsObject.transform());
      popUps->tutorPC = tutorPC;
      corner = &GameObject::Create("TutorCorner", &popUpsObject.transform());
      popUps->tutorCorner = corner;
      // One bend, 30 units down the track.
      GameObject& track = GameObject::Create("Track");
      GameObject::Create("Bend", &track.transform()).AddComponent<ChangeViewTrigger>().transform().SetPosition(
          {0, 0, 30});
      // The scene has no ground, so gravity is off: a falling ball would count as moving and drift
      // from the spot where a test put it. The tests steer it by setting its velocity or position.
      GameObject& ball = GameObject::Create("Ball");
      ball.SetTag("Player");
      ball.AddComponent<SphereCollider>();
      body = &ball.AddComponent<Rigidbody>();
      body->SetUseGravity(false);
    });
    // One frame runs before a test acts, so the tests change the state of a scene that has already
    // started.
    world->AdvanceFrame(kFrame);
  }

  // These point at objects in the built scene and own nothing. A test that calls NewRun must call
  // Build again before it uses them, which sets every one anew.
  GameStateManager* states = nullptr;
  LevelEndUI* screen = nullptr;
  PopUpsUI* popUps = nullptr;
  GameObject* win = nullptr;
  GameObject* lose = nullptr;
  GameObject* endGame = nullptr;
  GameObject* about = nullptr;
  GameObject* tutor = nullptr;
  GameObject* tutorPC = nullptr;
  GameObject* corner = nullptr;
  Rigidbody* body = nullptr;
};

using LevelEndUITest = LevelEndScene;
using PopUpsUITest = LevelEndScene;
}  // namespace

// Each delay is bracketed by two looks, 0.05 s before it and 0.05 s after it. For Fail that is
// 0.15 s with both panels closed and 0.25 s with the lose panel up; for Finish, 0.25 s and 0.35 s.
// Changing a delay in the screen means changing it here too.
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
    // Every case gets its own run, a fresh save and an empty log, so neither a panel nor a log
    // line left by the previous case can satisfy this one.
    NewRun();
    Player::SetUpFromZero();
    lines.clear();
    // Level 7 is an ordinary level: it is neither level 1 with its tutorial nor level 30, where
    // the end-of-game pop-up replaces the win panel.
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

// The paused second is more than three times the 0.3 s delay, so a wait counted in real time would
// already be over. Once time runs again the whole delay is still ahead: closed after 0.25 s, open
// after 0.35 s.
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
  // No frame runs between this change and the checks, so the panels must close within the state
  // change itself.
  states->ChangeState(GameState::Start);
  EXPECT_FALSE(lose->activeSelf());
  EXPECT_FALSE(win->activeSelf());
}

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
    // The recorded events outlive a run. Without this, the GameEnd sent for level 30 would still
    // be there when level 29 is checked.
    AnalyticsService::ClearRecorded();
    states->ChangeState(GameState::Finish);
    // This is checked before any frame runs: the pop-up has no delay, unlike the win panel.
    EXPECT_EQ(endGame->activeSelf(), c.last);
    bool reported = false;
    // Events without an "event" field read as an empty string and so do not match.
    for (const auto& e : AnalyticsService::Recorded()) reported |= e.fields.value("event", "") == "GameEnd";
    EXPECT_EQ(reported, c.last);
    // One second is well past the win panel's 0.3 s, so on level 30 the panel is shown to stay
    // away rather than to be late.
    RunFor(1.0f);
    EXPECT_EQ(win->activeSelf(), !c.last);
  }
}

// The tutorial comes at once, for the device last pressed with, on the first start of level 1 in a save only.
TEST_F(PopUpsUITest, LevelOneTutorialShowsAtOnceForTheLastDeviceOnceASave) {
  enum class Press { None, Key, Mouse, Finger };
  struct Case {
    int level;
    bool seenBefore;
    Press press;
    bool keys, touch;  // which tutorial is up right after the start
  } cases[] = {
      {1, false, Press::None, true, false},    // nothing pressed yet: the desktop's keys
      {1, false, Press::Key, true, false},
      {1, false, Press::Mouse, true, false},   // a mouse means a desktop: keys too
      {1, false, Press::Finger, false, true},  // a touch screen: the finger
      {1, true, Press::Finger, false, false},  // seen in this save already
      {2, false, Press::Finger, false, false}, // other levels have none
  };
  for (const Case& c : cases) {
    // The trace number packs the case into digits: a finger on level 1 with the tutorial already
    // seen gives 3 + 10 + 100 = 113.
    SCOPED_TRACE(static_cast<int>(c.press) + 10 * c.level + 100 * c.seenBefore);
    NewRun();
    Player::SetUpFromZero();
    // The seen mark is written after the save is reset, which could wipe it, and before the scene
    // that reads it is built.
    PlayerPrefs::SetInt(PopUpsUI::kTutorialKey, c.seenBefore ? 1 : 0);
    Build(c.level);
    if (c.press == Press::Key) engine::InputFeed::KeyDown(KeyCode::Return);
    if (c.press == Press::Mouse || c.press == Press::Finger)
      engine::InputFeed::PointerDown(5, 5, 0, c.press == Press::Finger);
    // The press gets a frame of its own before the start, because the choice of tutorial depends
    // on the last device used at that moment.
    world->AdvanceFrame(kFrame);
    states->ChangeState(GameState::Start);
    world->AdvanceFrame(kFrame);
    EXPECT_EQ(tutorPC->activeSelf(), c.keys);
    EXPECT_EQ(tutor->activeSelf(), c.touch);
    // On level 1 the mark ends up set whether or not it was set before. Level 2 must leave it at
    // 0, or playing that level first would use up the tutorial.
    EXPECT_EQ(PlayerPrefs::GetInt(PopUpsUI::kTutorialKey), c.level == 1 ? 1 : 0);
  }
}

// After the first movement, the corner hint comes as the ball nears the first bend and goes by itself.
TEST_F(PopUpsUITest, CornerHintShowsNearTheFirstBendAndGoesAfterAWhile) {
  Build(1);
  states->ChangeState(GameState::Start);
  world->AdvanceFrame(kFrame);
  // The hint waits for a first movement, so the ball is set rolling here. It is still about 30
  // units from the bend, and the hint must stay hidden.
  body->SetVelocity({0, 0, 1});
  RunFor(0.1f);
  EXPECT_FALSE(corner->activeSelf());
  // The ball is stopped and placed at 22, which is 8 units short of the bend at 30. Standing
  // still, it can't roll through the bend, so only the passing of time can take the hint away.
  body->SetVelocity({});
  body->transform().SetPosition({0, 0, 22});
  RunFor(0.1f);
  EXPECT_TRUE(corner->activeSelf());
  // The hint has already been up for part of the 0.1 s above, so running its full time from here
  // ends just after it should have gone.
  RunFor(popUps->cornerHintSeconds);
  EXPECT_FALSE(corner->activeSelf());
}

TEST_F(PopUpsUITest, FirstMovementHidesTheShownTutorialAndEveryOtherPopUp) {
  Build(1);
  states->ChangeState(GameState::Start);
  // The about pop-up is opened by hand so that two pop-ups are up at once, the tutorial and one
  // that has nothing to do with the start.
  popUps->ShowAbout();
  RunFor(0.1f);
  ASSERT_TRUE(tutorPC->activeSelf());
  ASSERT_TRUE(about->activeSelf());
  body->SetVelocity({0, 0, 1});
  RunFor(0.1f);
  EXPECT_FALSE(tutorPC->activeSelf());
  EXPECT_FALSE(about->activeSelf());
}
