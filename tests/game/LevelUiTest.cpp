/*
 * Drives the whole level interface the way a player's finger would and checks what the screens
 * show, what the player's profile holds afterwards and which state or scene the game ends in. The
 * fixture builds a level scene with its full UI on a fresh profile; the tests then press controls
 * by scene path, let frames run and read labels, visibility and global state back. Profile, stored
 * preferences, time scale and game state are shared statics, so a scene must be loaded after the
 * profile is set up. Restart repeats that sequence on the existing save, and two small fixtures
 * alter the starting conditions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameCoreTestSupport.h"
#include "boosters/BoosterButton.h"
#include "LevelUiScene.h"
#include "UiFixtures.h"
#include "content/screens/BuildLevelUi.h"
#include "content/screens/Catalogues.h"
#include "content/screens/UiPaths.h"
#include "core/GameSettings.h"
#include "core/GameStateManager.h"
#include "engine/WidgetInput.h"
#include "level/LevelManager.h"
#include "platform/Camera.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "profile/BoosterKinds.h"
#include "core/PlayerOptions.h"
#include "core/SoundPrefs.h"
#include "rewards/ChestItem.h"
#include "rewards/GameTasksManager.h"
#include "rewards/WinRoulette.h"

namespace {
using gamecore_test::kFrame;
namespace paths = content::ui_paths;

// A level scene with the managers the screens talk to and the whole interface; level 2 is where a win leads.
class LevelUiTest : public gamecore_test::GameCoreTest {
 protected:
  // The order matters: the profile is reset first, because the day flag and the stored day count
  // are set on top of it, and the scene is loaded last so that its screens start from these
  // values. The 540 by 960 screen is half the 1080 by 1920 canvas in both directions.
  void SetUp() override {
    engine::InputFeed::SetScreenSize(540, 960);
    Player::SetUpFromZero();
    Player::newDay = newDay;
    // The second day of the reward week: a plain day, without the seventh day's extra.
    PlayerPrefs::SetInt("days", 1);
    OpenLevel();
  }

  // The application started again on the same save, in the level's menu.
  void Restart() {
    // Begins a new run but reads the profile back from the saves instead of zeroing it, so values
    // stored earlier in the test are what the rebuilt screens show. The day flag is cleared to
    // keep the daily reward from covering the menu.
    NewRun();
    engine::InputFeed::SetScreenSize(540, 960);
    Player::SetUpFromSaves();
    Player::newDay = false;
    OpenLevel();
  }

  // Scenes get their build index from the order they are added: Boot 0, Level1 1, Level2 2. Index
  // 2 is what the win test waits for, so a scene inserted earlier would shift it.
  void OpenLevel() {
    world->AddScene({"Boot", [] {}});
    // The builder captures the fixture and reads levelNumber and tuning when the scene is built,
    // so changing either field has no effect on a scene already open; a reload is needed.
    world->AddScene({"Level1", [this] { gamecore_test::BuildLevelWithUi(levelNumber, tuning); }});
    world->AddScene({"Level2", [] { GameObject::Create("In level 2"); }});
    world->RequestLoad(1);
    RunFor(0.1f);
  }

  // Looks up active objects only, so a hidden label gives the placeholder text instead of its
  // content. The placeholder carries the path, which makes a failed comparison say which label was
  // absent.
  static std::string TextOf(const std::string& path) {
    GameObject* obj = engine::FindActive(path);
    const Label* label = obj ? obj->GetComponent<Label>() : nullptr;
    return label ? label->text : "(no label at " + path + ")";
  }

  // Finds hidden objects as well as visible ones and drops the activity flag, so a non-null result
  // says that the object exists, not that it is on screen; Shown answers that. The result is null
  // when the path leads nowhere.
  static GameObject* At(const std::string& path) {
    bool inactive = false;
    return engine::FindByPath(path, inactive);
  }

  // The derived fixtures set these fields in their constructors, which GoogleTest runs before
  // SetUp, so the first scene is already built with them.
  bool newDay = false;
  // The scene at build index 1 plays this level.
  int levelNumber = 1;
  // Adds the tuning pages to the settings screen when the scene is built.
  bool tuning = false;
};

// Starts with the new-day flag raised, so the daily reward screen is open over the menu as soon as
// the scene has loaded.
class LevelUiNewDayTest : public LevelUiTest {
 protected:
  LevelUiNewDayTest() { newDay = true; }
};

// Plays level 5, where a win brings up the chest before the win panel can be used.
class LevelUiChestTest : public LevelUiTest {
 protected:
  LevelUiChestTest() { levelNumber = 5; }
};

// Guards the path constants the other tests press: a renamed or moved object fails here with its
// own path. The three visibility checks then fix the starting picture, the menu without a win
// panel or a daily reward.
TEST_F(LevelUiTest, EveryNamedPathExists) {
  for (const char* path : paths::kAll) EXPECT_NE(At(path), nullptr) << path;
  EXPECT_TRUE(Shown(paths::kPlayButton));
  EXPECT_FALSE(Shown(paths::kNextButton));
  EXPECT_FALSE(Shown(paths::kDailyRewardTakeButton));  // not a new play day
}

// Buttons, toggles, sliders and drop-downs alike: whatever a finger can operate.
TEST_F(LevelUiTest, EveryControlIsInsideTheCanvasAndBigEnoughToTouch) {
  std::vector<Selectable*> controls;
  for (const auto& obj : world->Objects()) {
    // Starts from root objects that carry a Canvas; the search below them includes inactive
    // children, so screens that are closed at the start are measured too.
    if (obj->transform().parent() || !obj->GetComponent<Canvas>()) continue;
    obj->GetComponentsInChildren<Selectable>(controls, true);
  }
  size_t buttons = 0;
  const Rect canvas{0, 0, 1080, 1920};
  for (Selectable* control : controls) {
    const GameObject& obj = control->gameObject();
    const Graphic* hitArea = obj.GetComponent<Graphic>();
    // A control whose graphic takes no raycasts cannot be pressed, so the size rule does not apply
    // to it. The button count comes after this line and therefore counts pressable buttons alone.
    if (!hitArea || !hitArea->raycastTarget) continue;  // a display only, such as a progress bar
    if (dynamic_cast<Button*>(control)) ++buttons;
    const Rect r = obj.GetComponent<RectTransform>()->WorldRect();
    const std::string name = obj.name() + " under " + obj.transform().parent()->gameObject().name();
    // Sizes are in canvas units, not screen pixels: 100 units are 50 pixels on the 540-wide test
    // screen.
    EXPECT_GE(r.width, 100) << name;
    EXPECT_GE(r.height, 100) << name;
    // With both opposite corners inside, the whole axis-aligned rectangle is inside.
    EXPECT_TRUE(canvas.Contains(r.min()) && canvas.Contains(r.max())) << name;
  }
  // Keeps the loop from passing on nothing: if the search stopped finding controls, the checks
  // above would not run and this count would fail.
  EXPECT_GT(buttons, 40u);
}

// All rows run in one scene without a reload, so a screen that failed to close would also spoil
// the rows after it. The shown path is an object inside the opened screen, which proves that its
// content is visible and not just its frame.
TEST_F(LevelUiTest, MenuButtonsOpenEachScreenAndItsCloseButtonClosesIt) {
  struct Case {
    const char* button;
    const char* shown;
    const char* close;
  };
  const Case cases[] = {
      {paths::kShopButton, paths::kShopPanel, paths::kShopCloseButton},
      {paths::kQuestsButton, "Canvas/Quests/Panel/List/Quest2", paths::kQuestsCloseButton},
      {paths::kSettingsButton, "Canvas/Settings/Panel/Pages/Game/Sound", paths::kSettingsCloseButton},
      {paths::kLivesButton, paths::kGetLivesBuyButton, paths::kGetLivesCloseButton},
      {paths::kProfileButton, paths::kProfileBallButton, paths::kProfileCloseButton},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Press(c.button);
    EXPECT_TRUE(Shown(c.shown));
    Press(c.close);
    EXPECT_FALSE(Shown(c.shown));
    EXPECT_TRUE(Shown(paths::kPlayButton));
  }
}

TEST_F(LevelUiTest, ProfileArrowsSettingsTabsAndPopUpsWork) {
  Press(paths::kProfileButton);
  EXPECT_EQ(GameStateManager::State(), GameState::Profile);
  Press(paths::kProfileSkyButton);
  ASSERT_TRUE(Shown(paths::kProfileArrowRight));
  Press(paths::kProfileArrowRight);
  EXPECT_EQ(Player::GetBack(), 1);
  Press(paths::kProfileCloseButton);
  EXPECT_EQ(GameStateManager::State(), GameState::Wait);

  // A player's settings have no tuning; a run started to test the feel of the game has.
  Press(paths::kSettingsButton);
  EXPECT_TRUE(Shown(paths::kSettingsAccessTab));
  EXPECT_FALSE(Shown(paths::kSettingsTuningTab));
  // The flag is read while the scene is being built, hence the restart before the tuning tab can
  // be looked for.
  tuning = true;
  Restart();
  Press(paths::kSettingsButton);
  Press(paths::kSettingsTuningTab);
  EXPECT_FALSE(Shown("Canvas/Settings/Panel/Pages/Game"));
  EXPECT_TRUE(Shown("Canvas/Settings/Panel/Pages/Tuning/Pages/Ball/Mass"));
  Press(paths::kTuningCameraTab);
  EXPECT_TRUE(Shown("Canvas/Settings/Panel/Pages/Tuning/Pages/Camera/Distance"));
  // Pages are exclusive: opening Camera must hide Ball, just as opening Tuning hid the Game page
  // above.
  EXPECT_FALSE(Shown("Canvas/Settings/Panel/Pages/Tuning/Pages/Ball"));
  Press(paths::kSettingsAboutButton);
  EXPECT_TRUE(Shown(paths::kAboutOkButton));
  Press(paths::kAboutOkButton);
  Press(paths::kSettingsGameTab);
  Press(paths::kGameControlsButton);
  EXPECT_TRUE(Shown(paths::kTutorPCOkButton));
  Press(paths::kTutorPCOkButton);
  EXPECT_FALSE(Shown("Canvas/PopUps/TutorPC/Plate"));
}

// The slider carries the volume itself (0 to 1): it shows the stored 80 % at 80 % of its travel, and a press
// at its middle sets half volume and stores 50.
TEST_F(LevelUiTest, TheVolumeSliderShowsAndSetsTheMusicVolumeOverItsWholeTravel) {
  // Stored before the reload, so that the new scene picks the value up at its start; writing it
  // under the open scene would test nothing about loading.
  PlayerPrefs::SetInt("volume", 80);
  world->RequestLoad(1);
  RunFor(0.1f);
  Press(paths::kSettingsButton);
  const std::string path = "Canvas/Settings/Panel/Pages/Game/Sound/VolumeSlider";
  ASSERT_TRUE(Shown(path));
  auto* slider = At(path)->GetComponent<Slider>();
  EXPECT_NEAR(slider->normalizedValue(), 0.8f, 1e-4f);
  Press(path);
  RunFor(0.1f);
  EXPECT_NEAR(GameSettings::Instance->musicSettings.volume, 0.5f, 0.02f);
  EXPECT_NEAR(PlayerPrefs::GetInt("volume"), 50, 2);
}

// Each owned booster's row makes its HUD button, its shop packs (each paying its
// amount for its price), its chest prize and its line on the controls page.
TEST_F(LevelUiTest, EveryOwnedBoosterHasTheButtonPacksChestPrizeAndControlOfItsRow) {
  // One charge of each booster means that the stock is not empty before buying, and 10000 coins
  // are meant to cover all the packs bought in the loop.
  for (const BoosterKind* b : OwnedBoosters()) Player::AddResource(b->owned->resource, 1);
  Player::AddResource(Resource::Coin, 10000);
  Press(paths::kShopButton);
  for (const BoosterKind* b : OwnedBoosters()) {
    SCOPED_TRACE(b->name);
    const OwnedBooster& owned = *b->owned;
    const GameObject* hud = At(std::string(paths::kGameplay) + "/" + b->name + "Button");
    const auto* button = hud ? hud->GetComponent<BoosterButton>() : nullptr;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->type, b->type);
    for (const ShopPack& pack : owned.packs) {
      // Both balances are read again for each pack, so a purchase is judged by its own change and
      // not by the sum so far.
      const int coins = Player::GetCoins(), charges = Player::stash[owned.resource];
      // Button names join the booster's name and the pack size: Shield with amount 1 gives
      // Shield1.
      Press(paths::ShopBuyButton(b->name + std::to_string(pack.amount)));
      EXPECT_EQ(coins - Player::GetCoins(), pack.cost);
      EXPECT_EQ(Player::stash[owned.resource], charges + pack.amount);
    }
    // The chest screen is closed here, so the prize is looked up with At, which also finds hidden
    // objects.
    const GameObject* prize = At(std::string("Canvas/Chest/Panel/Reward/") + b->name);
    const auto* item = prize ? prize->GetComponent<ChestItem>() : nullptr;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->resource, owned.resource);
    EXPECT_FALSE(item->skin);
    EXPECT_NE(At(std::string("Canvas/Settings/Panel/Pages/Controls/Pages/Actions/") + b->name), nullptr);
  }
}

TEST_F(LevelUiTest, TheShopSellsBoostersAndSkinsForItsPrices) {
  Player::AddResource(Resource::Coin, 600);
  Press(paths::kShopButton);
  const int before = Player::GetCoins();
  Press(paths::ShopBuyButton("Shield1"));
  // The price comes from the booster table, so the shop and the table cannot drift apart
  // unnoticed.
  EXPECT_EQ(before - Player::GetCoins(), FindBooster(Resource::Shield)->owned->packs[0].cost);
  EXPECT_EQ(TextOf("Canvas/Shop/Panel/Receipt"), "Bought Shield x1!");
  const std::string shields = "You have " + std::to_string(Player::stash[Resource::Shield]);
  EXPECT_EQ(TextOf("Canvas/Shop/Panel/Shield1/Owned"), shields);
  // Both shield cards show the same stock, so buying the single pack must refresh the card of the
  // five-pack too.
  EXPECT_EQ(TextOf("Canvas/Shop/Panel/Shield5/Owned"), shields);
  EXPECT_EQ(TextOf("Canvas/Shop/Panel/Magnet1/Owned"), "You have " + std::to_string(Player::stash[Resource::Magnet]));
  Press(paths::ShopBuyButton("SkinRed"));
  // The difference is counted from before the first purchase: 100 for the shield and 500 for the
  // red ball make 600. The refused purchase at the end must leave it at exactly 600.
  EXPECT_EQ(before - Player::GetCoins(), 100 + content::catalogues::SkinOffers()[0].cost);
  // A bought ball is put on at once, unlike one opened by stars, which is merely owned.
  EXPECT_EQ(Player::GetSkin(), 1);
  EXPECT_EQ(TextOf("Canvas/Shop/Panel/Receipt"), "Bought Red ball!");
  RunFor(3);
  EXPECT_EQ(TextOf("Canvas/Shop/Panel/Receipt"), "");
  // Too few coins left for the dearest ball: its button refuses.
  Press(paths::ShopBuyButton("SkinBowling"));
  EXPECT_EQ(before - Player::GetCoins(), 600);
}

// A ball the player has reads apart from one for sale: OWNED, or WORN for the one on the ball, with a mark on its
// card, after a purchase and after the ball was changed elsewhere while the shop was closed.
TEST_F(LevelUiTest, TheShopMarksTheBallsOwnedAndTheOneWorn) {
  using content::catalogues::SkinName;
  // Reads the text on a ball's buy button, which is the price for a ball not owned and a word for
  // one that is.
  const auto caption = [this](int skin) {
    return TextOf(paths::ShopBuyButton(std::string("Skin") + SkinName(skin)) + "/Text");
  };
  const auto marked = [](int skin) { return Shown(std::string("Canvas/Shop/Panel/Skin") + SkinName(skin) + "/OwnedMark"); };
  // Balls 0 and 2 are owned and 2 is worn, which leaves 1 and 3 for sale, so the prices and the
  // worn mark can be checked on one screen.
  Player::SetSkins({0, 2});
  Player::ChangeSkin(2);
  Player::AddResource(Resource::Coin, 600);
  Press(paths::kShopButton);
  EXPECT_EQ(caption(1), "500");
  EXPECT_FALSE(marked(1));
  EXPECT_EQ(caption(2), "WORN");
  EXPECT_TRUE(marked(2));
  EXPECT_EQ(caption(3), "1500");

  Press(paths::ShopBuyButton("SkinRed"));
  EXPECT_EQ(caption(1), "WORN");
  EXPECT_TRUE(marked(1));
  EXPECT_EQ(caption(2), "OWNED");

  // The ball is changed while the shop is closed, so no press in the shop can refresh the
  // captions; opening it again has to.
  Press(paths::kShopCloseButton);
  Player::ChangeSkin(2);
  Press(paths::kShopButton);
  EXPECT_EQ(caption(1), "OWNED");
  EXPECT_EQ(caption(2), "WORN");
}

// Pausing acts through the time scale, a global value, so resuming must put it back to 1 or later
// play would stand still.
TEST_F(LevelUiTest, PlayShowsTheHudAndPauseStopsTimeUntilResumed) {
  Press(paths::kPlayButton);
  EXPECT_EQ(GameStateManager::State(), GameState::Play);
  EXPECT_TRUE(Shown(paths::kJoystick));
  EXPECT_TRUE(Shown(paths::kShieldButton));
  EXPECT_FALSE(Shown(paths::kPlayButton));
  Press(paths::kPauseButton);
  EXPECT_TRUE(Shown(paths::kPauseResumeButton));
  EXPECT_EQ(Time::timeScale(), 0);
  Press(paths::kPauseResumeButton);
  EXPECT_FALSE(Shown(paths::kPauseResumeButton));
  EXPECT_EQ(Time::timeScale(), 1);
}

// Leaving from the pause menu says what is lost and waits for a yes, the game paused all the while; STAY goes back
// to the menu as it was.
TEST_F(LevelUiTest, LeavingFromThePauseMenuAsksFirstSayingTheLevelsProgressIsLost) {
  Press(paths::kPlayButton);
  Press(paths::kPauseButton);
  Press(paths::kPauseExitButton);
  EXPECT_TRUE(Shown(paths::kPauseLeaveButton));
  EXPECT_FALSE(Shown(paths::kPauseResumeButton));
  EXPECT_NE(TextOf("Canvas/Pause/Leave/Panel/Message").find("progress in this level"), std::string::npos);
  // Lets frames pass with the question open, to show that the pause outlasts the change of panel.
  // The state stays Play, since a pause is not a state of its own.
  RunFor(0.2f);
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_EQ(GameStateManager::State(), GameState::Play);

  Press(paths::kPauseStayButton);
  EXPECT_FALSE(Shown(paths::kPauseLeaveButton));
  EXPECT_TRUE(Shown(paths::kPauseResumeButton));
  EXPECT_EQ(Time::timeScale(), 0);

  Press(paths::kPauseExitButton);
  Press(paths::kPauseLeaveButton);
  RunFor(0.1f);
  EXPECT_EQ(GameStateManager::State(), GameState::Wait);
  EXPECT_TRUE(Shown(paths::kPlayButton));
  EXPECT_EQ(Time::timeScale(), 1);
}

// The HUD and the level-1 hint lie over the steering area; a drag there must still reach the joystick.
TEST_F(LevelUiTest, ADragOnTheLowerScreenSteersThroughTheHudAndTheTutorial) {
  Press(paths::kPlayButton);
  RunFor(0.2f);
  // Without the hint on screen the drag would not prove that it lets touches through, so the test
  // stops here if it is missing.
  ASSERT_TRUE(Shown("Canvas/PopUps/TutorPC/Plate"));
  auto* joystick = At(paths::kJoystick)->GetComponent<Joystick>();
  engine::JoystickDrag finger;
  // The finger first goes down and then moves, with a frame after each step so that the input is
  // processed before the joystick is read.
  ASSERT_TRUE(finger.Hold({0, 1}));
  world->AdvanceFrame(kFrame);
  ASSERT_TRUE(finger.Hold({0.5f, 1}));
  world->AdvanceFrame(kFrame);
  EXPECT_TRUE(joystick->IsPressed());
  EXPECT_GT(joystick->Vertical(), 0.5f);
  finger.Release();
  world->AdvanceFrame(kFrame);
  EXPECT_FALSE(joystick->IsPressed());
}

TEST_F(LevelUiTest, AWonLevelShowsTheWinPanelWhoseNextButtonPaysAndLoadsTheNextLevel) {
  Press(paths::kPlayButton);
  // Four coins picked up in the level are worth 40 in the bank, ten for each, as checked at the
  // end.
  LevelManager::Instance->levelCoins = 4;
  GameStateManager::Instance->ChangeState(GameState::Finish);
  RunFor(0.5f);
  ASSERT_TRUE(Shown(paths::kNextButton));
  EXPECT_FALSE(Shown(paths::kBuyLifeButton));
  const int before = Player::GetCoins();
  Press(paths::kNextButton);
  // The blast's coins fly on screen from the reward to the coin counter.
  const Vec2 counter = At("Canvas/LevelEnd/WinPanel/Coins")->GetComponent<RectTransform>()->WorldCenter();
  Ref<RectTransform> coin = At("Canvas/LevelEnd/WinPanel/CoinBlast/Coin0")->GetComponent<RectTransform>();
  // Starts far above the limit, so a coin that is never seen on screen fails the check instead of
  // passing it.
  float nearest = 1e9f;
  // Stops when level 2 is active, or after 180 frames so that a load that never comes ends in a
  // failed check and not an endless loop. The coin is tested after each frame because that frame
  // may have replaced the scene it belongs to.
  for (int frame = 0; frame < 180 && SceneManager::ActiveSceneIndex() != 2; ++frame) {
    world->AdvanceFrame(kFrame);
    if (coin && coin->gameObject().activeInHierarchy())
      nearest = std::min(nearest, (coin->WorldCenter() - counter).Magnitude());
  }
  EXPECT_LT(nearest, 60);
  EXPECT_EQ(Player::GetCoins() - before, 40);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 2);
}

// The bonus shows what it won before any coin flies: the slot under the pointer lights (also where the wheel's
// angle lies just short of a full turn) and its multiplier bursts over the wheel; the blast follows, the credit
// comes 1 s after the press and the panel's bank counts it up. The HUD's coin plates are gone meanwhile.
TEST_F(LevelUiTest, TheBonusLightsTheSlotUnderThePointerBeforeTheCoinsFlyAndTheCredit) {
  const std::string panel = "Canvas/LevelEnd/WinPanel/";
  const std::string wheel = panel + "Panel/Roulette/Wheel/";
  for (const float angle : {95.0f, 200.0f, 341.0f, 359.0f}) {
    SCOPED_TRACE(angle);
    Restart();
    Press(paths::kPlayButton);
    LevelManager::Instance->levelCoins = 12;
    GameStateManager::Instance->ChangeState(GameState::Finish);
    RunFor(0.5f);
    EXPECT_FALSE(Shown("Canvas/Gameplay/Coins"));
    EXPECT_FALSE(Shown("Canvas/Gameplay/RunCoins"));
    // The wheel is stopped before it is turned by hand; otherwise it would move on from the chosen
    // angle before the press is judged.
    WinRoulette::Instance->rotateSpeed = 0;
    WinRoulette::Instance->wheel->SetRotationZ(angle);
    const int before = Player::GetCoins();
    Press(paths::kBonusButton);

    // The expected slot is found by distance on screen, from the slot centres to the pointer,
    // independently of any angle arithmetic. That is what makes 341 and 359 degrees a real check
    // of the wrap-around.
    const Vec2 pointer = At(panel + "Panel/Roulette/Pointer")->GetComponent<RectTransform>()->WorldCenter();
    int nearest = -1, lit = -1;
    float best = 1e9f;
    const size_t slots = WinRoulette::Instance->slots.size();
    for (size_t i = 0; i < slots; ++i) {
      const std::string slot = wheel + "Slot" + std::to_string(i);
      const float d = (At(slot)->GetComponent<RectTransform>()->WorldCenter() - pointer).Magnitude();
      if (d < best) best = d, nearest = static_cast<int>(i);
      if (Shown(slot + "/Lit")) {
        EXPECT_EQ(lit, -1) << "one slot lit";
        lit = static_cast<int>(i);
      }
    }
    ASSERT_EQ(lit, nearest);
    const int number = WinRoulette::Instance->slots[static_cast<size_t>(lit)].number;
    EXPECT_EQ(TextOf(panel + "MultiplierBurst"), "x" + std::to_string(number));
    EXPECT_FALSE(Shown(panel + "CoinBlast/Coin0")) << "the result first";
    // The waits add up: at 0.4 s coins fly but nothing is paid, at 1.05 s the credit is just in
    // and the counter still climbs, at 1.45 s it has arrived. With 12 coins and a slot of 3, the
    // bank gains 120 * 3 = 360.
    RunFor(0.4f);
    EXPECT_TRUE(Shown(panel + "CoinBlast/Coin0"));
    EXPECT_EQ(Player::GetCoins(), before);
    RunFor(0.65f);
    EXPECT_EQ(Player::GetCoins() - before, 120 * number);
    const long counted = std::stol(TextOf(panel + "Coins/Amount"));
    EXPECT_GE(counted, before);
    EXPECT_LT(counted, before + 120 * number) << "counting up";
    RunFor(0.4f);
    EXPECT_EQ(TextOf(panel + "Coins/Amount"), std::to_string(before + 120 * number));
  }
}

TEST_F(LevelUiTest, ALostLevelShowsTheLosePanelWithTheLifePrice) {
  Press(paths::kPlayButton);
  GameStateManager::Instance->ChangeState(GameState::Fail);
  RunFor(0.5f);
  ASSERT_TRUE(Shown(paths::kBuyLifeButton));
  EXPECT_FALSE(Shown(paths::kNextButton));
  EXPECT_EQ(At(std::string(paths::kBuyLifeButton) + "/Text")->GetComponent<Label>()->text,
            "1 LIFE  " + std::to_string(content::catalogues::kLifeCost));
  // The free life returns the player to the running game instead of the menu, and the lose panel
  // closes with it.
  Press(paths::kFreeLifeButton);
  EXPECT_EQ(GameStateManager::State(), GameState::Play);
  EXPECT_FALSE(Shown(paths::kBuyLifeButton));
}

TEST_F(LevelUiNewDayTest, TheDailyRewardOpensOnANewDayAndClosesAfterTaking) {
  ASSERT_TRUE(Shown(paths::kDailyRewardTakeButton));
  // Taken with the reward screen open and before the press, so the difference is the reward alone.
  const int before = Player::GetCoins();
  Press(paths::kDailyRewardTakeButton);
  EXPECT_FALSE(Shown(paths::kDailyRewardTakeButton));
  EXPECT_EQ(Player::GetCoins() - before, content::catalogues::DailyRewards()[0].amount);
  Press(paths::kPlayButton);
  EXPECT_EQ(GameStateManager::State(), GameState::Play);
}

TEST_F(LevelUiChestTest, TheChestOpensOnTheFifthLevelAndItsRewardIsTakenOnceShown) {
  Press(paths::kPlayButton);
  GameStateManager::Instance->ChangeState(GameState::Finish);
  RunFor(0.5f);
  ASSERT_TRUE(Shown(paths::kChestOpenButton));
  EXPECT_FALSE(Shown(paths::kChestGetButton));
  int granted = 0;
  // Subscribed after the win, so anything granted by finishing is left out; the count covers
  // opening the chest and taking the prize, which together must grant exactly once.
  Player::OnAddResource.Add(this, [&granted](Resource) { ++granted; });
  Press(paths::kChestOpenButton);
  RunFor(0.6f);
  ASSERT_TRUE(Shown(paths::kChestGetButton));
  Press(paths::kChestGetButton);
  EXPECT_FALSE(Shown(paths::kChestGetButton));
  Player::OnAddResource.Remove(this);
  EXPECT_EQ(granted, 1);
  // The win panel waits beneath.
  EXPECT_TRUE(Shown(paths::kNextButton));
}

// Sliders pressed at their middle, a toggle pressed: each value shows beside its slider, goes to the store and
// is on screen again after the game starts anew on the same save.
TEST_F(LevelUiTest, EveryPlayerSettingIsStoredAndShownAgainAfterARestart) {
  const std::string game = "Canvas/Settings/Panel/Pages/Game/";
  // Rounds to a whole percent, as the labels do: 125.4 reads 125%. The effects slider runs from 0
  // to 1 and is multiplied by 100 first, while steering is already in percent.
  auto percentOf = [](float v) { return std::to_string(std::lround(v)) + "%"; };
  Press(paths::kSettingsButton);
  Press(game + "Sound/EffectsSlider");
  Press(game + "Play/SteeringSlider");
  Press(game + "Play/ReducedMotionToggle");
  RunFor(0.1f);
  // The values are read from the sliders, since a press lands near the middle and not exactly on
  // it; the checks after the restart compare with these readings.
  const float effects = At(game + "Sound/EffectsSlider")->GetComponent<Slider>()->value();
  const float steering = At(game + "Play/SteeringSlider")->GetComponent<Slider>()->value();
  EXPECT_NEAR(effects, 0.5f, 0.02f);
  EXPECT_NEAR(steering, 125, 3);
  EXPECT_EQ(TextOf(game + "Sound/EffectsSliderValue"), percentOf(effects * 100));
  EXPECT_EQ(TextOf(game + "Play/SteeringSliderValue"), percentOf(steering));
  Player::Sync();

  Restart();
  EXPECT_NEAR(SoundPrefs::EffectsVolume(1), effects, 0.01f);
  // Steering is shown in percent but used as a factor: 125 on the slider is a sensitivity of 1.25.
  EXPECT_FLOAT_EQ(PlayerOptions::SteerSensitivity(), steering / 100);
  EXPECT_TRUE(PlayerOptions::ReducedMotion());
  Press(paths::kSettingsButton);
  EXPECT_NEAR(At(game + "Sound/EffectsSlider")->GetComponent<Slider>()->value(), effects, 0.01f);
  EXPECT_FLOAT_EQ(At(game + "Play/SteeringSlider")->GetComponent<Slider>()->value(), steering);
  EXPECT_TRUE(At(game + "Play/ReducedMotionToggle")->GetComponent<Toggle>()->isOn());
  EXPECT_EQ(TextOf(game + "Play/SteeringSliderValue"), percentOf(steering));
}

TEST_F(LevelUiTest, NewGameSaysWhatItErasesAndOnlyItsConfirmationErasesIt) {
  // A level other than 1 is needed to tell a refused new game from a confirmed one, and the
  // message must name it.
  Player::SetLevel(7);
  const int coins = Player::GetCoins();
  Press(paths::kSettingsButton);
  Press(paths::kSettingsMenuButton);
  const std::string message = TextOf("Canvas/PopUps/Approve/Panel/Message");
  EXPECT_NE(message.find("level 7"), std::string::npos) << message;
  EXPECT_NE(message.find("Coins"), std::string::npos) << message;
  Press(paths::kApproveNoButton);
  EXPECT_FALSE(Shown("Canvas/PopUps/Approve/Panel"));
  EXPECT_EQ(Player::GetLevel(), 7);

  Press(paths::kSettingsMenuButton);
  Press(paths::kApproveYesButton);
  RunFor(0.1f);
  EXPECT_EQ(Player::GetLevel(), 1);
  // A new game resets the level and leaves the coins as they were.
  EXPECT_EQ(Player::GetCoins(), coins);
  EXPECT_TRUE(Shown(paths::kPlayButton));  // the first level, in its menu
  EXPECT_FALSE(Shown("Canvas/Settings/Panel"));
}

// Every ball is on the profile: locked ones with their lock and price, owned ones marked; the hint speaks only
// of what is there.
TEST_F(LevelUiTest, TheProfileShowsEveryBallAndAHintThatMatchesTheScreen) {
  const std::string skins = "Canvas/Profile/Skins/Skin";
  Press(paths::kProfileButton);
  EXPECT_EQ(TextOf(skins + "Soccer/Status"), "WORN");
  EXPECT_FALSE(Shown(skins + "Soccer/Lock"));
  for (const auto& offer : content::catalogues::SkinOffers()) {
    const std::string card = skins + content::catalogues::SkinName(offer.skin);
    EXPECT_EQ(TextOf(card + "/Status"), std::to_string(offer.cost)) << card;
    EXPECT_TRUE(Shown(card + "/Lock")) << card;
  }
  // With a single ball owned there is nothing to switch to, so the arrows are hidden and the hint
  // points to the shop. The sky page has arrows from the start.
  EXPECT_FALSE(Shown("Canvas/Profile/Arrows"));
  EXPECT_EQ(TextOf("Canvas/Profile/Hint"), "Buy more balls in the shop to change yours");
  Press(paths::kProfileSkyButton);
  EXPECT_TRUE(Shown("Canvas/Profile/Arrows"));
  EXPECT_EQ(TextOf("Canvas/Profile/Hint"), "Tap the arrows to change the sky");
  Press(paths::kProfileCloseButton);

  // Given while the profile is closed; the next opening must show the new ball worn, the first one
  // merely owned, and the arrows back.
  Player::NewSkin(1);
  Press(paths::kProfileButton);
  Press(paths::kProfileBallButton);
  EXPECT_EQ(TextOf(skins + "Red/Status"), "WORN");
  EXPECT_FALSE(Shown(skins + "Red/Lock"));
  EXPECT_EQ(TextOf(skins + "Soccer/Status"), "OWNED");
  EXPECT_TRUE(Shown("Canvas/Profile/Arrows"));
  EXPECT_EQ(TextOf("Canvas/Profile/Hint"), "Tap the arrows to change your ball");
}

// A quest's count must stay readable beside its TAKE button.
TEST_F(LevelUiTest, AQuestsCountLiesClearOfItsTakeButton) {
  Press(paths::kQuestsButton);
  const std::string row = "Canvas/Quests/Panel/List/Quest0/";
  const Rect count = At(row + "ProgressText")->GetComponent<RectTransform>()->WorldRect();
  const Rect take = At(row + "ClaimButton")->GetComponent<RectTransform>()->WorldRect();
  // The count's right edge may touch the button's left edge but not pass it. At finds the button
  // even while it is hidden, so the layout is checked without a finished quest.
  EXPECT_LE(count.x + count.width, take.x);
}

// Checks the tables without a scene. A quest's id must equal its position, so inserting one in the
// middle means renumbering those after it.
TEST(CataloguesTest, QuestsAndOffersAreWellFormed) {
  const std::vector<Quest> quests = content::catalogues::Quests();
  ASSERT_GE(quests.size(), 10u);
  for (size_t i = 0; i < quests.size(); ++i) {
    EXPECT_EQ(quests[i].id, static_cast<int>(i));
    EXPECT_GT(quests[i].reward, 0);
    if (quests[i].type == PickType::Coin) {
      // Coin quests ask for whole tens: 50 passes, 45 fails.
      EXPECT_EQ(quests[i].amount % 10, 0) << quests[i].discription;
    }
  }
  EXPECT_EQ(content::catalogues::DailyRewards().size(), 8u);
  EXPECT_GE(content::catalogues::RouletteSlots().size(), 5u);
  EXPECT_EQ(content::catalogues::SkinOffers().size(), 4u);
  // Ball 0 belongs to the player from the start, so it must not be offered for sale.
  for (const auto& offer : content::catalogues::SkinOffers()) EXPECT_NE(offer.skin, 0);
}

}  // namespace
