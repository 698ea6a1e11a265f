// The layout rules, checked on the interface dump of every screen at the four screen shapes we ship for:
// a tall phone, the reference phone, a small and a large landscape window.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <functional>
#include <string>
#include <vector>

#include "GameCoreTestSupport.h"
#include "LevelUiScene.h"
#include "app/UiDump.h"
#include "content/screens/BuildLevelUi.h"
#include "content/screens/Catalogues.h"
#include "content/screens/UiPaths.h"
#include "content/PlayerLooks.h"
#include "core/GameSettings.h"
#include "core/PlayerOptions.h"
#include "engine/DeviceBackend.h"
#include "engine/InputFeed.h"
#include "level/LevelManager.h"
#include "platform/Calendar.h"
#include "platform/Camera.h"
#include "platform/PlayerPrefs.h"
#include "platform/Screen.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "rewards/ChestUI.h"
#include "rewards/DailyRewardUI.h"
#include "rewards/GameTasksManager.h"
#include "profile/DailyOffer.h"
#include "profile/LevelRecord.h"
#include "ui/DailyRunPanel.h"
#include "ui/LevelMap.h"
#include "rewards/ShopUI.h"
#include "ui/PopUpsUI.h"

namespace {
using Json = nlohmann::json;
namespace paths = content::ui_paths;

// Width and height in screen pixels, in the order InputFeed::SetScreenSize takes them.
struct Size {
  int w, h;
};

// A phone: the settings show its touch controls.
struct TouchScreen : DeviceBackend {
  // Claiming touch here is what brings the touch controls into the settings on a desktop test run.
  bool HasTouch() const override { return true; }
};

// Holds what the tests share: a level with its whole interface at a chosen screen size, and ways
// to reach its screens and read the dump. A test calls Load first, since the objects that Screen
// and Widgets look for come from the scene it builds.
class LayoutFixture : public gamecore_test::GameCoreTest {
 protected:
  // The backend is set before Load, so the scene is built with touch already reported. Only a
  // pointer is passed, to a member of this fixture.
  LayoutFixture() { engine::SetDeviceBackend(&touchScreen_); }
  // A phone with a keyboard that has been used: every control of the settings is on show.
  void Load(Size size, bool tuning = false) {
    // Used keys and the screen size are set before the scene is requested, so the interface is
    // built for them.
    engine::MarkKeysUsed();
    engine::InputFeed::SetScreenSize(size.w, size.h);
    Player::SetUpFromZero();
    PlayerPrefs::SetInt("days", 1);
    // Boot builds nothing: it takes build index 0, so that Level1 gets index 1, the one requested
    // below. The short run afterwards lets the load happen and the first frames settle.
    world->AddScene({"Boot", [] {}});
    world->AddScene({"Level1", [tuning] { gamecore_test::BuildLevelWithUi(1, tuning); }});
    world->RequestLoad(1);
    RunFor(0.1f);
  }
  ~LayoutFixture() override {
    // These settings belong to the process, not to the world, and would leak into the next test.
    // The backend pointer goes first, as touchScreen_ dies with the fixture; the text scale may
    // have been raised by a large text case, the insets by the safe area test.
    engine::SetDeviceBackend(nullptr);
    Canvas::textScale = 1;
    Screen::SetSafeInsets({});
    engine::InputFeed::SetScreenSize(540, 960);
  }

  // Reaches a screen that may still be closed, which is how the cases get hold of one to open it.
  // The path must exist and carry a T, since both pointers are followed at once. The platform's
  // Screen class can still be named inside the fixture, because a name before `::` is never looked
  // up as a function.
  template <class T>
  static T& Screen(const char* path) {
    bool inactive = false;
    return *engine::FindByPath(path, inactive)->GetComponent<T>();
  }

  // The widgets on show under `prefix`.
  static std::vector<Json> Widgets(const std::string& prefix) {
    std::vector<Json> out;
    // Each call takes a new dump, so a list shows the moment it was asked for and must be taken
    // again after a press. Order in the dump is kept, which the coin test relies on. A prefix
    // ending in a slash picks what lies below an object; without the slash the object itself comes
    // too.
    for (const Json& w : Json::parse(app::UiDumpJson()))
      if (w["path"].get<std::string>().starts_with(prefix)) out.push_back(w);
    return out;
  }

 private:
  TouchScreen touchScreen_;
};

// Rectangles in screen pixels; half a pixel of rounding is allowed everywhere.
double X(const Json& r) { return r[0].get<double>(); }
// A rect in the dump is an array of four numbers: x, y, width, height.
double Y(const Json& r) { return r[1].get<double>(); }
double W(const Json& r) { return r[2].get<double>(); }
double H(const Json& r) { return r[3].get<double>(); }
// Both near and far edges are tested: on a 390 wide screen, a widget at x 300 with width 90.4 ends
// at 390.4 and passes, while one with width 91 fails.
bool Inside(const Json& r, Size s) {
  return X(r) >= -0.5 && Y(r) >= -0.5 && X(r) + W(r) <= s.w + 0.5 && Y(r) + H(r) <= s.h + 0.5;
}
// Measures the shared stretch on each axis, which is negative when the two lie apart. Both must
// pass half a pixel: buttons that share 0.4 in width only touch, however much height they have in
// common.
bool Overlap(const Json& a, const Json& b) {
  const double w = std::min(X(a) + W(a), X(b) + W(b)) - std::max(X(a), X(b));
  const double h = std::min(Y(a) + H(a), Y(b) + H(b)) - std::max(Y(a), Y(b));
  return w > 0.5 && h > 0.5;
}

// What a thumb needs: a target of 44 x 44 screen pixels, text 12 pixels high.
constexpr double kMinTarget = 44, kMinText = 12;

// Sliders are missing here on purpose of size: their bar may be thin, so the handle is measured
// instead.
bool Pressable(const std::string& kind) { return kind == "button" || kind == "toggle" || kind == "dropdown"; }

// Checks each widget by its kind, then the buttons against each other. The checks are EXPECTs, so
// one run reports every widget that breaks a rule, with its path.
void ExpectLaidOut(const std::vector<Json>& widgets, Size s) {
  std::vector<const Json*> buttons;
  for (const Json& w : widgets) {
    const std::string path = w["path"];
    const std::string kind = w["kind"];
    const Json& r = w["rect"];
    // The pointers stay good because the list is not changed while they are in use.
    if (kind == "button") buttons.push_back(&w);
    if (kind == "button" || kind == "label" || kind == "toggle" || kind == "slider") {
      EXPECT_TRUE(Inside(r, s)) << path << " " << r;
    }
    // A slider's handle is what the thumb grabs; its bar may be thin, and a bar without one only shows.
    const bool handle = kind == "image" && path.ends_with("/Handle");
    if (Pressable(kind) || handle) {
      // The half pixel of rounding counts here as well, so 43.5 is the smallest side that passes.
      EXPECT_GE(W(r), kMinTarget - 0.5) << path << " " << r;
      EXPECT_GE(H(r), kMinTarget - 0.5) << path << " " << r;
    }
    if (kind == "label") {
      // The font size has no rounding allowance. The two checks after it compare the measured text
      // with the label's own box, which catches text that spills over even when the box itself is
      // on screen.
      EXPECT_GE(w["fontSize"].get<double>(), kMinText) << path << ": " << w["text"];
      EXPECT_LE(w["textSize"][0].get<double>(), W(r) + 0.5) << path << ": " << w["text"];
      EXPECT_LE(w["textSize"][1].get<double>(), H(r) + 0.5) << path << ": " << w["text"];
    }
  }
  // Starting the inner loop at i + 1 compares each pair once and no button with itself.
  for (size_t i = 0; i < buttons.size(); ++i)
    for (size_t j = i + 1; j < buttons.size(); ++j)
      EXPECT_FALSE(Overlap((*buttons[i])["rect"], (*buttons[j])["rect"]))
          << (*buttons[i])["path"] << " and " << (*buttons[j])["path"];
}

// Nothing drawn by a screen that leaves the HUD live lies over one of the HUD's buttons.
void ExpectClearOf(const std::vector<Json>& screen, const std::vector<Json>& hud) {
  for (const Json& b : hud) {
    // Labels and pictures of the HUD may be covered; only what can be pressed must stay clear.
    if (b["kind"] != "button") continue;
    for (const Json& w : screen) EXPECT_FALSE(Overlap(w["rect"], b["rect"])) << w["path"] << " over " << b["path"];
  }
}

// One run of the layout test: a screen size, with normal or large text.
struct Shape {
  Size size;
  bool largeText;
};

// Adds the shape to the fixture. Tests that need one fixed size use LayoutFixture directly and so
// run once, not once for each shape.
class Layout : public LayoutFixture, public ::testing::WithParamInterface<Shape> {};

// Brings up one screen per case, from a fresh run each time, and holds its widgets to the rules
// above. To cover a new screen, add a row with the path prefix of its widgets and the presses that
// lead to it.
TEST_P(Layout, EveryScreenKeepsItsButtonsApartAndEverythingOnScreenAndInItsBox) {
  struct Case {
    const char* prefix;
    // Pressed in order once the level is loaded, before `then` runs.
    std::vector<std::string> presses;
    // Opens what the presses don't, or fills in the state a screen should show. Left empty where
    // the presses are enough.
    std::function<void()> then;
    // The HUD left live under the screen, when it is one.
    const char* over = nullptr;
    // Built with the tuning tab, as for testing the feel of the game.
    bool tuning = false;
    // Pressed once the screen has been up for half a second, to see what the press brings.
    const char* thenPress = nullptr;
  };
  // Wraps a PopUpsUI method so that the object is looked up when the case runs. The table is made
  // before any level is loaded, when there is nothing to find yet.
  const auto pops = [](void (PopUpsUI::*show)()) {
    return [show] { (Screen<PopUpsUI>("Canvas/PopUps").*show)(); };
  };
  const Case cases[] = {
      {"Canvas/Menu/", {}, {}},
      {"Canvas/Profile/", {paths::kProfileButton}, {}},
      {"Canvas/Gameplay/", {paths::kPlayButton}, {}},
      {"Canvas/PopUps/TutorMobile/", {paths::kPlayButton}, pops(&PopUpsUI::ShowTutorMobile), "Canvas/Gameplay/"},
      {"Canvas/PopUps/TutorPC/", {paths::kPlayButton}, pops(&PopUpsUI::ShowTutorPC), "Canvas/Gameplay/"},
      {"Canvas/PopUps/TutorCorner/", {paths::kPlayButton},
       [] { Screen<PopUpsUI>("Canvas/PopUps").tutorCorner->SetActive(true); }, "Canvas/Gameplay/"},
      {"Canvas/Pause/", {paths::kPlayButton, paths::kPauseButton}, {}},
      {"Canvas/Pause/", {paths::kPlayButton, paths::kPauseButton, paths::kPauseExitButton}, {}},
      {"Canvas/Shop/", {paths::kShopButton}, {}},
      {"Canvas/Shop/", {},
       [] {
         // The shop with skins 0 to 4 set and skin 3 chosen, where the case before it shows a
         // fresh player's. It is set before Open so the shop comes up with it.
         Player::SetSkins({0, 1, 2, 3, 4});
         Player::ChangeSkin(3);
         Screen<ShopUI>("Canvas/Shop").Open();
       }},
      {"Canvas/Quests/", {paths::kQuestsButton}, {}},
      {"Canvas/Settings/", {paths::kSettingsButton}, {}},
      {"Canvas/Settings/", {paths::kSettingsButton, paths::kSettingsControlsTab}, {}},
      {"Canvas/Settings/", {paths::kSettingsButton, paths::kSettingsControlsTab, paths::kControlsMovingTab}, {}},
      {"Canvas/Settings/", {paths::kSettingsButton, paths::kSettingsControlsTab, paths::kControlsActionsTab}, {}},
      {"Canvas/Settings/", {paths::kSettingsButton, paths::kSettingsAccessTab}, {}},
      {"Canvas/Settings/", {paths::kSettingsButton, paths::kSettingsTuningTab}, {}, nullptr, true},
      {"Canvas/Settings/", {paths::kSettingsButton, paths::kSettingsTuningTab, paths::kTuningCameraTab}, {}, nullptr,
       true},
      {"Canvas/DailyReward/", {}, [] { Screen<DailyRewardUI>("Canvas/DailyReward").Open(); }},
      {"Canvas/Chest/", {}, [] { Screen<ChestUI>("Canvas/Chest").Open(); }},
      {"Canvas/DailyRun/", {paths::kDailyRunButton}, {}},
      {"Canvas/DailyRun/", {},
       [] {
         // Ready, with the longest figures the screen shows: a slow best, every star, a long streak.
         DailyOffer::state->proof.difficulty = 10;
         DailyOffer::state->status = DailyOffer::Status::Ready;
         // Day 0 is today less 119 and day 119 is today, so the 120 records form an unbroken
         // streak that ends today.
         for (int day = 0; day < 120; ++day)
           DailyRecord::Keep(Calendar::FromDayNumber(Calendar::DayNumber(Calendar::TodayYmd()) - 119 + day),
                             {true, true, true}, 1999900);
         Screen<DailyRunPanel>("Canvas/DailyRun").Open();
       }},
      {"Canvas/LevelEnd/WinPanel/", {paths::kPlayButton},
       [] {
         // The coins must be in place before the change to Finish, which brings up the win panel
         // that shows them.
         LevelManager::Instance->levelCoins = 99;
         GameStateManager::Instance->ChangeState(GameState::Finish);
       }},
      {"Canvas/LevelMap/", {paths::kLevelsButton},
       [] {
         // Every row open, with the longest name and time a row shows.
         for (int level = 1; level <= 30; ++level) LevelRecord::Keep(level, {true, true, true}, 199900);
         auto& map = Screen<LevelMap>("Canvas/LevelMap");
         for (std::string& name : map.names) name = "A little of everything";
         map.Open();
       }},
      {"Canvas/LevelEnd/WinPanel/Stars/", {paths::kPlayButton},
       [this] {
         // Par and record are set before the finish so that the stars have figures to show. The
         // lambda needs the fixture because it runs the game itself, 1.5 seconds on top of the
         // second each case gets.
         LevelManager::Instance->parSeconds = 999;
         LevelRecord::Keep(1, {true, true, true}, 199900);
         GameStateManager::Instance->ChangeState(GameState::Finish);
         // Every star in.
         RunFor(1.5f);
       }},
      {"Canvas/LevelEnd/WinPanel/", {paths::kPlayButton},
       [] {
         LevelManager::Instance->levelCoins = 99;
         GameStateManager::Instance->ChangeState(GameState::Finish);
       },
       nullptr, false, paths::kBonusButton},
      {"Canvas/LevelEnd/LosePanel/", {paths::kPlayButton},
       [] { GameStateManager::Instance->ChangeState(GameState::Fail); }},
      {"Canvas/LevelEnd/LosePanel/", {paths::kPlayButton},
       [] {
         // The lose panel again, this time for a player who has already taken the free life.
         LevelManager::Instance->freeLifeTaken = true;
         GameStateManager::Instance->ChangeState(GameState::Fail);
       }},
      {"Canvas/PopUps/GetLives/", {paths::kLivesButton}, {}},
      {"Canvas/PopUps/About/", {}, pops(&PopUpsUI::ShowAbout)},
      {"Canvas/PopUps/Approve/", {}, pops(&PopUpsUI::ShowApprove)},
      {"Canvas/PopUps/Restart/", {}, pops(&PopUpsUI::ShowRestart)},
      {"Canvas/PopUps/EndGame/", {}, pops(&PopUpsUI::ShowEndGame)},
      {"Canvas/Menu/ContinueRun/", {},
       [] {
         // As a kept run shows it, with the longest message a run gives.
         bool hidden = false;
         // Activated first, because the message inside is then looked up with FindActive.
         engine::FindByPath("Canvas/Menu/ContinueRun", hidden)->SetActive(true);
         engine::FindActive("Canvas/Menu/ContinueRun/Panel/Message")->GetComponent<Label>()->text =
             "Level 30 was left at checkpoint 12.\nGo on from there with 999 lives?";
       }},
  };
  const Shape shape = GetParam();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix + (c.presses.empty() ? std::string() : " after " + c.presses.back()));
    // Cases leave skins, records and coins behind, so each starts over. The text size is saved and
    // applied before Load, so the interface is built with it.
    NewRun();
    PlayerOptions::SaveLargeText(shape.largeText);
    content::ApplyPlayerLooks();
    Load(shape.size, c.tuning);
    for (const std::string& button : c.presses) Press(button);
    if (c.then) c.then();
    // Either way the screen gets one second: all at once, or half before the late press and half
    // after it.
    RunFor(c.thenPress ? 0.5f : 1.0f);
    if (c.thenPress) {
      Press(c.thenPress);
      RunFor(0.5f);
    }
    const std::vector<Json> widgets = Widgets(c.prefix);
    // With no widgets each rule would pass without checking a thing, so a wrong prefix or a screen
    // that never opened must stop here.
    ASSERT_FALSE(widgets.empty());
    ExpectLaidOut(widgets, shape.size);
    if (c.over) ExpectClearOf(widgets, Widgets(c.over));
  }
}

// Four sizes, each with normal and large text, make eight runs. Their names look like
// 390x844LargeText, since a test name may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, Layout,
                         ::testing::ValuesIn(std::vector<Shape>{
                             {{390, 844}, false}, {{390, 844}, true}, {{540, 960}, false}, {{540, 960}, true},
                             {{960, 540}, false}, {{960, 540}, true}, {{1280, 720}, false}, {{1280, 720}, true}}),
                         [](const ::testing::TestParamInfo<Shape>& p) {
                           return std::to_string(p.param.size.w) + "x" + std::to_string(p.param.size.h) +
                                  (p.param.largeText ? "LargeText" : "");
                         });

TEST_F(LayoutFixture, ASafeAreaKeepsTheHudOutOfTheInsets) {
  Load({540, 960});
  // The insets arrive after the level is built, so the interface has to follow the change. On 540
  // x 960 they leave x from 20 to 520 and y from 60 to 920; the limits below add half a pixel on
  // each side.
  ASSERT_TRUE(Screen::SetSafeInsets({20, 60, 20, 40}));
  RunFor(0.1f);
  Press(paths::kPlayButton);
  const std::vector<Json> widgets = Widgets("Canvas/Gameplay/");
  ASSERT_FALSE(widgets.empty());
  for (const Json& w : widgets) {
    const Json& r = w["rect"];
    EXPECT_GE(r[0].get<double>(), 19.5) << w["path"];
    EXPECT_GE(r[1].get<double>(), 59.5) << w["path"];
    EXPECT_LE(r[0].get<double>() + r[2].get<double>(), 520.5) << w["path"];
    EXPECT_LE(r[1].get<double>() + r[3].get<double>(), 920.5) << w["path"];
  }
}

}  // namespace

namespace {

// Twelve coins pay 120 here. At 0.45 seconds the figure must be on its way, above 0 and below 120,
// and a second later it must stand at the full sum.
TEST_F(LayoutFixture, TheWinPayoutCountsUpOverTheFlyingCoins) {
  Load({540, 960});
  Press(paths::kPlayButton);
  LevelManager::Instance->levelCoins = 12;
  GameStateManager::Instance->ChangeState(GameState::Finish);
  RunFor(0.45f);
  const std::string figurePath = "Canvas/LevelEnd/WinPanel/RewardFigure";
  auto figure = [&] { return engine::FindActive(figurePath)->GetComponent<Label>()->text; };
  // The first character is the plus sign, as in "+120", and is cut off before the number is read.
  const long early = std::stol(figure().substr(1));
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 120);
  RunFor(1.0f);
  EXPECT_EQ(figure(), "+120");
  Press(paths::kNextButton);
  // Drawn in dump order: the figure after every coin of the blast.
  const std::vector<Json> widgets = Widgets("Canvas/LevelEnd/WinPanel/");
  // Both positions start at 0, so the first check below also proves that coins were found, and the
  // second that the figure was found after them. Coins at 5 to 24 would need the figure at 25 or
  // later.
  size_t lastCoin = 0, figureAt = 0;
  for (size_t i = 0; i < widgets.size(); ++i) {
    if (widgets[i]["path"].get<std::string>().starts_with("Canvas/LevelEnd/WinPanel/CoinBlast/")) lastCoin = i;
    if (widgets[i]["path"] == figurePath) figureAt = i;
  }
  EXPECT_GT(lastCoin, 0u);
  EXPECT_GT(figureAt, lastCoin);
}

TEST_F(LayoutFixture, AnEmptyBoosterButtonSaysWhereChargesComeFromInsteadOfACount) {
  Load({540, 960});
  // Emptied before play is pressed, so the HUD opens on a button without charges. After
  // AddResource the test runs no time before it looks again: hint and badge must have changed
  // places by then.
  Player::stash[Resource::Shield] = 0;
  Press(paths::kPlayButton);
  const std::string shield = paths::kShieldButton;
  EXPECT_TRUE(Shown(shield + "/EmptyHint"));
  EXPECT_FALSE(Shown(shield + "/Badge"));
  Player::AddResource(Resource::Shield, 2);
  EXPECT_FALSE(Shown(shield + "/EmptyHint"));
  EXPECT_TRUE(Shown(shield + "/Badge"));
  Press(shield);
  // The ring drains round the button while the shield runs.
  RunFor(5);
  const Json* ring = nullptr;
  const std::vector<Json> widgets = Widgets(shield + "/Glow");
  // Set only when a glow was dumped, so a missing ring fails the assert below instead of reading
  // the front of an empty list.
  if (!widgets.empty()) ring = &widgets.front();
  ASSERT_NE(ring, nullptr);
  EXPECT_TRUE(Overlap((*ring)["rect"], Widgets(shield).front()["rect"]));
}

TEST_F(LayoutFixture, TheQuestsButtonIsMarkedWhileAQuestRewardWaits) {
  Load({540, 960});
  const std::string mark = std::string(paths::kQuestsButton) + "/Mark";
  EXPECT_FALSE(Shown(mark));
  // Guards the index 0 used from here on. The flags are set by hand, done first and then
  // collected, and the mark gets 0.05 seconds to follow each change.
  ASSERT_FALSE(Player::dailyQuests.empty());
  Player::dailyQuests[0].isDone = true;
  RunFor(0.05f);
  EXPECT_TRUE(Shown(mark));
  Player::dailyQuests[0].isGet = true;
  RunFor(0.05f);
  EXPECT_FALSE(Shown(mark));
}

}  // namespace
