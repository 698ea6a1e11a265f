// The autopilot plays through input only. On a small fixture track it presses play and steers the real ball over
// a gap and round a bend to the finish, and says where and why a ball was lost or got stuck; small levels built
// by the real builder, one per piece kind, are won without losing a ball; and over the screens it presses what a
// player would. The whole game's run is in AutopilotRunTest.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BallScene.h"
#include "app/Autopilot.h"
#include "content/LevelLibrary.h"
#include "content/LevelScene.h"
#include "content/TrackPath.h"
#include "content/screens/UiPaths.h"
#include "core/GameStateManager.h"
#include "level/BallHealth.h"
#include "level/FinishTrigger.h"
#include "level/LevelManager.h"
#include "platform/Collider.h"
#include "platform/widgets/Button.h"
#include "profile/Player.h"

using namespace balltest;

namespace {

namespace paths = content::ui_paths;

class AutopilotTrack : public BallScene {
 protected:
  // An L of floor slabs 6 wide: 30 along +z with a 6-unit gap at z 15..21, then 30 along +x, the finish
  // at its end; the centre line at ball height every unit, a hop point 2 units before the gap. A wall blocks
  // the first straight at z 11, a bar too high to roll over stands across it at z 3.
  void BuildScene(bool bend = true, bool wall = false, bool bar = false) {
    Player::SetUpFromZero();
    Player::isInit = true;
    world->Build([&] {
      MakeSettings().cameraSettings.cameraOffset = {0, 4, -7};
      MakeCamera();
      GameObject::Create("States").AddComponent<GameStateManager>();
      GameObject& trackRoot = GameObject::Create("Track");
      Slab("Straight A", {0, -0.5f, 6.5f}, {6, 1, 17}, trackRoot);  // z -2 .. 15
      Slab("Straight B", {0, -0.5f, 26.5f}, {6, 1, 11}, trackRoot);  // z 21 .. 32
      if (bend) Slab("Bend", {16, -0.5f, 29}, {38, 1, 6}, trackRoot);  // x -3 .. 35 at z 26 .. 32
      if (wall) Slab("Wall", {0, 1, 11}, {6, 3, 1}, trackRoot);
      if (bar) Slab("Bar", {0, 0.275f, 3}, {6, 0.55f, 0.3f}, trackRoot);
      content::TrackPath& path = trackRoot.AddComponent<content::TrackPath>();
      for (int z = 0; z <= 29; ++z) {
        uint8_t flags = z == 13 ? content::TrackPoint::Hop : content::TrackPoint::None;
        path.points.push_back({{0, 0.5f, static_cast<float>(z)}, 3, flags});
      }
      for (int x = 1; x <= 32; ++x) path.points.push_back({{static_cast<float>(x), 0.5f, 29}, 3, 0});
      path.points.back().flags = content::TrackPoint::Finish;
      GameObject& finish = GameObject::Create("Finish");
      finish.SetTag("Finish");
      finish.transform().SetPosition({31, 1, 29});
      auto& box = finish.AddComponent<BoxCollider>();
      box.SetSize({1, 2, 6});
      box.SetTrigger(true);
      finish.AddComponent<FinishTrigger>();
      GameObject::Create("LevelManager").AddComponent<LevelManager>().level = 1;
      MakeInputCanvas();
      GameObject& canvas = uitest::MakeCanvas("Canvas", 1);
      GameObject& menu = uitest::MakeWidget("Menu", canvas.transform(), {540, 960}, {1080, 1920});
      uitest::MakeButton("PlayButton", menu.transform(), {540, 400}).onClick.Add(this, [&menu] {
        menu.SetActive(false);
        GameStateManager::Instance->ChangeState(GameState::Start);
      });
      MakeBall({0, 0.5f, 0}).gameObject().AddComponent<BallHealth>();
    });
    world->AdvanceFrame(kFrame);
  }

  static void Slab(const char* name, Vec3 centre, Vec3 size, GameObject& parent) {
    GameObject& slab = GameObject::Create(name, &parent.transform());
    slab.SetTag("Platform");
    slab.transform().SetPosition(centre);
    slab.AddComponent<BoxCollider>().SetSize(size);
  }

  // Runs the autopilot and the world frame by frame until the level is won or `seconds` pass.
  void PlayFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && pilot.LevelsWon() == 0 && !pilot.Stopped(); ++i) {
      pilot.Tick();
      world->AdvanceFrame(kFrame);
      if (GameObject* live = GameObject::FindWithTag("Player")) lowest = std::min(lowest, live->transform().position().y);
    }
  }

  app::Autopilot pilot;
  // The lowest any ball got.
  float lowest = 0;
};

}  // namespace

TEST_F(AutopilotTrack, PressesPlayAndDrivesOverTheGapAndRoundTheBendToTheFinish) {
  BuildScene();
  PlayFor(60);
  EXPECT_EQ(GameStateManager::State(), GameState::Finish);
  EXPECT_EQ(pilot.LevelsWon(), 1);
  EXPECT_EQ(Player::GetLifes(), 5) << "the ball was lost on the way";
  EXPECT_GT(lowest, -1.0f) << "the ball dropped into the gap or off the bend";
}

TEST_F(AutopilotTrack, SaysWhereAndWhyTheBallWasLost) {
  BuildScene(false);
  PlayFor(20);
  EXPECT_EQ(pilot.LevelsWon(), 0);
  bool reported = false;
  for (const std::string& l : Lines(Log::Level::Info))
    reported |= l.starts_with("Autopilot level 1: ball lost at (") &&
                l.ends_with(") near Straight B at (0, -0.5, 26.5): fell off the track");
  EXPECT_TRUE(reported);
}

TEST_F(AutopilotTrack, HopsOverALowBarItCannotRollOver) {
  // As the boards of a broken plank can lie: too high to roll over, low enough to hop.
  BuildScene(true, false, true);
  PlayFor(60);
  EXPECT_EQ(pilot.LevelsWon(), 1);
  EXPECT_EQ(Player::GetLifes(), 5);
}

TEST_F(AutopilotTrack, ABallThatMakesNoHeadwayIsReportedAsStuck) {
  BuildScene(true, true);
  PlayFor(45);
  EXPECT_EQ(pilot.LevelsWon(), 0);
  EXPECT_TRUE(pilot.Stopped());
  EXPECT_EQ(Lines(Log::Level::Error),
            std::vector<std::string>{"Autopilot: level 1 cannot be won: the ball has made no headway for 30 s near "
                                     "Wall at (0, 1, 11)"});
}

namespace {

// A whole level scene, built by the game's own builder from level text, played by the autopilot from the menu.
class AutopilotLevel : public BallScene {
 protected:
  // A fresh run of the level made of `pieces` played by `who`, the player owning `shields` shields, for at most
  // `seconds`.
  void Play(const std::string& pieces, int shields = 0, float seconds = 120, app::Pilot who = app::Pilot::Expert) {
    NewRun();
    pilot = app::Autopilot(who, 1);
    engine::InputFeed::SetScreenSize(540, 960);
    SilentAudio();
    Player::SetUpFromZero();
    Player::isInit = true;
    Player::stash[Resource::Shield] = shields;
    ResetState();
    content::LevelParseResult parsed =
        content::LevelLibrary::Parse(R"({"number": 1, "pieces": [)" + pieces + "]}", "fixture");
    ASSERT_TRUE(parsed.level) << parsed.error;
    world->Build([&] { content::BuildLevelScene(*parsed.level); });
    world->AdvanceFrame(kFrame);
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && pilot.LevelsWon() == 0 && !pilot.Stopped(); ++i) {
      pilot.Tick();
      world->AdvanceFrame(kFrame);
    }
  }

  // The autopilot's own lines: where and why balls were lost.
  std::string Said() const {
    std::string said;
    for (Log::Level level : {Log::Level::Info, Log::Level::Error})
      for (const std::string& l : Lines(level))
        if (l.starts_with("Autopilot")) said += l + "\n";
    return said;
  }

  app::Autopilot pilot;
};

}  // namespace

TEST_F(AutopilotLevel, WinsAPieceOfEachKindWithoutLosingABall) {
  struct Case {
    const char* kind;
    std::string pieces;
  };
  const std::string start = R"({"type": "straight", "length": 12}, )";
  const std::string end = R"(, {"type": "straight", "length": 8}, {"type": "finish"})";
  const Case cases[] = {
      // Lanes of barely a ball and a half beside walls that sweep across: the pass must be timed.
      {"moving walls",
       start + R"({"type": "spike_wall", "width": 3, "offset": -1.5, "moving": true, "travel": 1.5, "speed": 2},
                  {"type": "spike_wall", "width": 2, "offset": -2, "moving": true, "travel": 2, "speed": 3},
                  {"type": "spike_wall", "width": 2, "offset": 0.5, "moving": true, "travel": 1.5, "speed": 2.5})" +
           end},
      {"plank after a shield",
       start + R"({"type": "booster", "booster": "shield"}, {"type": "straight", "length": 4},
                  {"type": "plank"})" + end},
      {"turnstile after growing",
       start + R"({"type": "booster", "booster": "increase"}, {"type": "straight", "length": 4},
                  {"type": "turnstile"})" + end},
      // A jumper multiplies every push; a turn straight after one wants the ball back under control.
      {"jumpers", start + R"({"type": "jumper", "length": 10}, {"type": "turn_right"}, {"type": "jumper", "length": 8},
                             {"type": "turn_left"})" + end},
      {"rails", start + R"({"type": "rails", "length": 20}, {"type": "straight", "length": 6},
                           {"type": "rails", "length": 12})" + end},
      {"long ramps", start + R"({"type": "ramp_up", "length": 40, "height": 10},
                                {"type": "ramp_down", "length": 40, "height": 10})" + end},
      {"gaps", start + R"({"type": "gap", "length": 3}, {"type": "straight", "length": 6},
                          {"type": "gap", "length": 3})" + end},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    lines.clear();
    Play(c.pieces);
    EXPECT_EQ(pilot.LevelsWon(), 1) << Said();
    EXPECT_EQ(Player::GetLifes(), 5) << Said();
  }
}

TEST_F(AutopilotLevel, TakesAShieldFromTheHudForAPlankWithNoBoosterBefore) {
  const std::string bare =
      R"({"type": "straight", "length": 12}, {"type": "plank"}, {"type": "straight", "length": 8}, {"type": "finish"})";
  // The thumb taps it a reaction time after the plank shows, leaving the joystick for the tap, and is still in time.
  for (app::Pilot who : {app::Pilot::Expert, app::Pilot::Thumb}) {
    SCOPED_TRACE(app::PilotName(who));
    lines.clear();
    Play(bare, 1, 120, who);
    EXPECT_EQ(pilot.LevelsWon(), 1) << Said();
    EXPECT_EQ(Player::stash[Resource::Shield], 0) << "the shield came from the HUD";
  }

  // Without one the plank cannot be crossed, and the run says where and why.
  lines.clear();
  Play(bare, 0, 600);
  EXPECT_EQ(pilot.LevelsWon(), 0);
  EXPECT_TRUE(pilot.Stopped());
  // The fixture has no scene list, so the restarts stay in this scene and say so.
  std::vector<std::string> errors = Lines(Log::Level::Error);
  std::erase_if(errors, [](const std::string& e) { return !e.starts_with("Autopilot"); });
  ASSERT_EQ(errors.size(), 1u) << Said();
  EXPECT_TRUE(errors[0].starts_with("Autopilot: level 1 cannot be won: lost 3 times over; last ball lost near Plank"))
      << errors[0];
  EXPECT_TRUE(errors[0].ends_with(": hit by a hazard")) << errors[0];
}

namespace {

// The screens over the game as the autopilot sees them: a button at each path it answers, each counting its
// presses. Only the buttons a case shows are active.
class AutopilotScreens : public gamecore_test::GameCoreTest {
 protected:
  static constexpr const char* kPaths[] = {
      paths::kEndGameExitButton, paths::kDailyRewardTakeButton, paths::kChestOpenButton, paths::kChestGetButton,
      paths::kNextButton,        paths::kBuyLifeButton,          paths::kRestartButton,   paths::kPauseResumeButton,
      paths::kPlayButton};

  void Show(const std::vector<std::string_view>& shown, bool canBuyLife = true) {
    engine::InputFeed::SetScreenSize(540, 960);
    NewRun();
    Player::SetUpFromZero();
    Player::isInit = true;
    ResetState();
    world->Build([&] {
      GameObject& canvas = uitest::MakeCanvas("Canvas");
      float y = 100;
      for (const char* path : kPaths) {
        Transform* parent = &canvas.transform();
        std::string_view rest = std::string_view(path).substr(7);
        for (size_t slash; (slash = rest.find('/')) != std::string_view::npos; rest = rest.substr(slash + 1)) {
          std::string name(rest.substr(0, slash));
          Transform* child = parent->Find(name);
          if (!child) {
            GameObject& node = GameObject::Create(name, parent);
            node.AddComponent<RectTransform>().Stretch();
            child = &node.transform();
          }
          parent = child;
        }
        Button& button = uitest::MakeButton(std::string(rest), *parent, {540, y});
        y += 200;
        button.onClick.Add(this, [this, path] { pressed.emplace_back(path); });
        button.gameObject().SetActive(false);
        for (std::string_view s : shown) button.gameObject().SetActive(button.gameObject().activeSelf() || s == path);
        if (std::string_view(path).ends_with("BuyLifeButton")) button.SetInteractable(canBuyLife);
      }
    });
    world->AdvanceFrame(kFrame);
  }

  // One look of the autopilot and the frames its press takes to land.
  void Look() {
    pilot.Tick();
    world->AdvanceFrame(kFrame);
    world->AdvanceFrame(kFrame);
  }

  app::Autopilot pilot;
  std::vector<std::string> pressed;
};

}  // namespace

TEST_F(AutopilotScreens, AnswersTheTopmostScreenWithTheButtonAPlayerWouldPress) {
  struct Case {
    std::vector<std::string_view> shown;
    bool canBuyLife;
    std::string_view expected;
  };
  const Case cases[] = {
      {{paths::kPlayButton}, true, paths::kPlayButton},
      {{paths::kDailyRewardTakeButton, paths::kPlayButton}, true, paths::kDailyRewardTakeButton},
      {{paths::kChestOpenButton, paths::kNextButton}, true, paths::kChestOpenButton},
      {{paths::kChestGetButton, paths::kNextButton}, true, paths::kChestGetButton},
      {{paths::kNextButton}, true, paths::kNextButton},
      {{paths::kBuyLifeButton, paths::kRestartButton}, true, paths::kBuyLifeButton},
      {{paths::kBuyLifeButton, paths::kRestartButton}, false, paths::kRestartButton},
      {{paths::kPauseResumeButton}, true, paths::kPauseResumeButton},
      {{paths::kEndGameExitButton, paths::kPlayButton}, true, paths::kEndGameExitButton},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.expected));
    pressed.clear();
    pilot = {};
    Show(c.shown, c.canBuyLife);
    Look();
    EXPECT_EQ(pressed, std::vector<std::string>{std::string(c.expected)});
  }
}

TEST_F(AutopilotScreens, ALevelLostOverAndOverIsReportedAndTheRunEnds) {
  Show({paths::kRestartButton}, false);
  world->Build([] { GameObject::Create("Level").AddComponent<LevelManager>().level = 3; });
  GameStateManager::Instance->ChangeState(GameState::Play);
  Look();
  GameStateManager::Instance->ChangeState(GameState::Fail);
  for (int i = 0; i < 4 * 60; ++i) Look();
  EXPECT_EQ(pressed.size(), 2u) << "the third loss is reported, not restarted";
  EXPECT_TRUE(pilot.Stopped());
  EXPECT_TRUE(world->quitRequested());
  const auto errors = Lines(Log::Level::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("Autopilot: level 3 cannot be won: lost 3 times over")) << errors[0];
}
