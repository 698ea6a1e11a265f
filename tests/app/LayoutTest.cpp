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
#include "content/ui/BuildLevelUi.h"
#include "content/ui/Catalogues.h"
#include "content/ui/UiPaths.h"
#include "core/GameSettings.h"
#include "engine/InputFeed.h"
#include "level/LevelManager.h"
#include "platform/Camera.h"
#include "platform/PlayerPrefs.h"
#include "platform/Screen.h"
#include "platform/ui/Label.h"
#include "rewards/ChestUI.h"
#include "rewards/DailyRewardUI.h"
#include "rewards/GameTasksManager.h"
#include "ui/PopUpsUI.h"

namespace {
using Json = nlohmann::json;
namespace paths = content::ui_paths;

// A screen in whole pixels. It is the parameter of the Layout suite, and its two numbers also make
// up the name of each run.
struct Size {
  int w, h;
};

class LayoutFixture : public gamecore_test::GameCoreTest {
 protected:
  // Sets the screen size first, so the scene is built at the size under test. The empty Boot scene
  // takes index 0, which puts the level at index 1, the one requested. The short run gives the
  // world frames to bring it up before a test presses or measures.
  void Load(Size size) {
    engine::InputFeed::SetScreenSize(size.w, size.h);
    Player::SetUpFromZero();
    PlayerPrefs::SetInt("days", 1);
    world->AddScene({"Boot", [] {}});
    world->AddScene({"Level1", [] { gamecore_test::BuildLevelWithUi(1); }});
    world->RequestLoad(1);
    RunFor(0.1f);
  }
  // Insets and screen size are static state that outlives the fixture, so both are put back here.
  // Otherwise the 1280 wide window or the insets of one test would leak into the next.
  ~LayoutFixture() override {
    Screen::SetSafeInsets({});
    engine::InputFeed::SetScreenSize(540, 960);
  }

  // Static, so the captureless lambdas in the case table can call it. Both lookups are
  // dereferenced unchecked: the path must exist and carry a T. Sharing its name with the
  // platform's Screen class is harmless in Screen::SetSafeInsets, as lookup before :: ignores
  // functions.
  template <class T>
  static T& Screen(const char* path) {
    bool inactive = false;
    return *engine::FindByPath(path, inactive)->GetComponent<T>();
  }

  // The widgets on show under `prefix`.
  static std::vector<Json> Widgets(const std::string& prefix) {
    std::vector<Json> out;
    // Each call takes a new dump and returns copies, so a result is a snapshot that later frames
    // do not update. The prefix is plain text: with a trailing slash it leaves out the root
    // itself, without one it matches the widget and everything under it.
    for (const Json& w : Json::parse(app::UiDumpJson()))
      if (w["path"].get<std::string>().starts_with(prefix)) out.push_back(w);
    return out;
  }
};

// Rectangles in screen pixels; half a pixel of rounding is allowed everywhere.
bool Inside(const Json& r, Size s) {
  // A rectangle is x, y, width, height. On a screen 390 wide, one at x 300 may be 90.5 wide but
  // not 91.
  return r[0] >= -0.5 && r[1] >= -0.5 && r[0].get<double>() + r[2].get<double>() <= s.w + 0.5 &&
         r[1].get<double>() + r[3].get<double>() <= s.h + 0.5;
}
bool Overlap(const Json& a, const Json& b) {
  // The shared span is the nearer far end less the further near end, and is negative when the two
  // are apart. Spans 10..110 and 109.8..200 share 0.2, which counts as touching. Both axes must
  // share more than half a pixel to overlap.
  const double w = std::min(a[0].get<double>() + a[2].get<double>(), b[0].get<double>() + b[2].get<double>()) -
                   std::max(a[0].get<double>(), b[0].get<double>());
  const double h = std::min(a[1].get<double>() + a[3].get<double>(), b[1].get<double>() + b[3].get<double>()) -
                   std::max(a[1].get<double>(), b[1].get<double>());
  return w > 0.5 && h > 0.5;
}

// Passes on an empty list, so callers must first check that the screen has widgets at all.
void ExpectLaidOut(const std::vector<Json>& widgets, Size s) {
  std::vector<const Json*> buttons;
  for (const Json& w : widgets) {
    const std::string path = w["path"];
    const std::string kind = w["kind"];
    if (kind == "button") buttons.push_back(&w);
    if (kind == "button" || kind == "label" || kind == "toggle" || kind == "slider") {
      EXPECT_TRUE(Inside(w["rect"], s)) << path << " " << w["rect"];
    }
    // Being on screen is not enough for a label: its measured text must also fit the label's own
    // box, in width and in height.
    if (kind == "label") {
      EXPECT_LE(w["textSize"][0].get<double>(), w["rect"][2].get<double>() + 0.5) << path << ": " << w["text"];
      EXPECT_LE(w["textSize"][1].get<double>(), w["rect"][3].get<double>() + 0.5) << path << ": " << w["text"];
    }
  }
  // Starting at i + 1 compares each pair once and never a button with itself.
  for (size_t i = 0; i < buttons.size(); ++i)
    for (size_t j = i + 1; j < buttons.size(); ++j)
      EXPECT_FALSE(Overlap((*buttons[i])["rect"], (*buttons[j])["rect"]))
          << (*buttons[i])["path"] << " and " << (*buttons[j])["path"];
}

// Adds the size parameter on top of the fixture, which leaves LayoutFixture free for the plain
// TEST_F cases below.
class Layout : public LayoutFixture, public ::testing::WithParamInterface<Size> {};

TEST_P(Layout, EveryScreenKeepsItsButtonsApartAndEverythingOnScreenAndInItsBox) {
  // The presses run in order from a freshly loaded level, then the optional step opens what the
  // table does not reach by a button. An empty function is skipped.
  struct Case {
    const char* prefix;
    std::vector<const char*> presses;
    std::function<void()> then;
  };
  const Case cases[] = {
      {"Canvas/Menu/", {}, {}},
      {"Canvas/Gameplay/", {paths::kPlayButton}, {}},
      {"Canvas/Pause/", {paths::kPlayButton, paths::kPauseButton}, {}},
      {"Canvas/Shop/", {paths::kShopButton}, {}},
      {"Canvas/Quests/", {paths::kQuestsButton}, {}},
      {"Canvas/Settings/", {paths::kSettingsButton}, {}},
      {"Canvas/DailyReward/", {}, [] { Screen<DailyRewardUI>("Canvas/DailyReward").Open(); }},
      {"Canvas/Chest/", {}, [] { Screen<ChestUI>("Canvas/Chest").Open(); }},
      {"Canvas/LevelEnd/WinPanel/", {paths::kPlayButton},
       [] {
         LevelManager::Instance->levelCoins = 99;
         GameStateManager::Instance->ChangeState(GameState::Finish);
       }},
      {"Canvas/LevelEnd/LosePanel/", {paths::kPlayButton},
       [] { GameStateManager::Instance->ChangeState(GameState::Fail); }},
      {"Canvas/PopUps/GetLives/", {paths::kLivesButton}, {}},
      {"Canvas/PopUps/EndGame/", {}, [] { Screen<PopUpsUI>("Canvas/PopUps").ShowEndGame(); }},
  };
  const Size s = GetParam();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    // Each case starts over, so a state such as Finish or an open pop-up does not carry into the
    // next screen.
    NewRun();
    Load(s);
    for (const char* button : c.presses) Press(button);
    if (c.then) c.then();
    RunFor(1.0f);
    const std::vector<Json> widgets = Widgets(c.prefix);
    // A screen that failed to open, or a mistyped prefix, stops here instead of passing with
    // nothing to check.
    ASSERT_FALSE(widgets.empty());
    ExpectLaidOut(widgets, s);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Layout, ::testing::Values(Size{390, 844}, Size{540, 960}, Size{960, 540},
                                                           Size{1280, 720}),
                         [](const ::testing::TestParamInfo<Size>& shape) {
                           // Test names may hold only letters, digits and underscores, hence names
                           // like 390x844.
                           return std::to_string(shape.param.w) + "x" + std::to_string(shape.param.h);
                         });

TEST_F(LayoutFixture, ASafeAreaKeepsTheHudOutOfTheInsets) {
  Load({540, 960});
  // Set after loading, so the interface already built has to follow the change. The bounds below
  // are 20 and 60 at the near edges, 540 - 20 = 520 and 960 - 40 = 920 at the far ones, each with
  // half a pixel of slack.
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

TEST_F(LayoutFixture, TheWinPayoutCountsUpOverTheFlyingCoins) {
  Load({540, 960});
  Press(paths::kPlayButton);
  LevelManager::Instance->levelCoins = 12;
  GameStateManager::Instance->ChangeState(GameState::Finish);
  RunFor(0.45f);
  const std::string figurePath = "Canvas/LevelEnd/WinPanel/RewardFigure";
  // Finds the label and reads its text anew on each call, so the same lambda serves during the
  // count and after it. The figure must be on show, as the lookup is not checked.
  auto figure = [&] { return engine::FindActive(figurePath)->GetComponent<Label>()->text; };
  const long early = std::stol(figure().substr(1));
  // The 12 coins pay 120, so a figure strictly between 0 and 120 shows the count is still under
  // way.
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 120);
  RunFor(1.0f);
  EXPECT_EQ(figure(), "+120");
  Press(paths::kNextButton);
  // Drawn in dump order: the figure after every coin of the blast.
  const std::vector<Json> widgets = Widgets("Canvas/LevelEnd/WinPanel/");
  // Zero doubles as "not found": with no coin in the dump the first check below fails, and with no
  // figure the second does.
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
  Player::stash[Resource::Shield] = 0;
  Press(paths::kPlayButton);
  const std::string shield = paths::kShieldButton;
  EXPECT_TRUE(Shown(shield + "/EmptyHint"));
  EXPECT_FALSE(Shown(shield + "/Badge"));
  // No frames are run between adding the charges and the checks, so the hint and the badge must
  // swap without waiting for one.
  Player::AddResource(Resource::Shield, 2);
  EXPECT_FALSE(Shown(shield + "/EmptyHint"));
  EXPECT_TRUE(Shown(shield + "/Badge"));
  Press(shield);
  // The ring drains round the button while the shield runs.
  RunFor(5);
  // Points into the widgets vector, which must stay in scope while it is used. It stays null when
  // no glow is on show, and the assertion then stops the test before the dereference.
  const Json* ring = nullptr;
  const std::vector<Json> widgets = Widgets(shield + "/Glow");
  if (!widgets.empty()) ring = &widgets.front();
  ASSERT_NE(ring, nullptr);
  // Takes the first match as the button itself, which relies on the dump listing it before its
  // children.
  EXPECT_TRUE(Overlap((*ring)["rect"], Widgets(shield).front()["rect"]));
}

TEST_F(LayoutFixture, TheQuestsButtonIsMarkedWhileAQuestRewardWaits) {
  Load({540, 960});
  const std::string mark = std::string(paths::kQuestsButton) + "/Mark";
  EXPECT_FALSE(Shown(mark));
  ASSERT_FALSE(Player::dailyQuests.empty());
  // The quest flags are written directly, so a few frames must pass before the mark is checked. It
  // shows for a quest that is done but not collected, and goes once isGet is set too.
  Player::dailyQuests[0].isDone = true;
  RunFor(0.05f);
  EXPECT_TRUE(Shown(mark));
  Player::dailyQuests[0].isGet = true;
  RunFor(0.05f);
  EXPECT_FALSE(Shown(mark));
}

}  // namespace
