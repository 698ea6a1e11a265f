// The main menu block and the profile screen: panels follow the game state, the arrows cycle owned skins
// and sky backgrounds in both directions, applying and storing each choice.
#include <gtest/gtest.h>

#include "GameCoreTestSupport.h"
#include "core/GameSettings.h"
#include "level/CameraFollow.h"
#include "platform/Camera.h"
#include "ui/GameUI.h"
#include "ui/ProfilePanel.h"

using gamecore_test::GameCoreTest;
using gamecore_test::kFrame;

namespace {
// Scene shared by the two suites aliased below. The pointers stay null until Build has run, so a
// test calls it before anything else. They point at objects owned by the world and must not be
// used once it is gone.
class ProfileScene : public GameCoreTest {
 protected:
  // `playGoesOn` is written after Player::NewEnter and before the scene is built, so the
  // components already find it when they start. That makes the first state Play instead of Wait.
  void Build(int backs = 4, bool playGoesOn = false) {
    Player::NewEnter();
    Player::isPlay = playGoesOn;
    world->Build([&] {
      settings = &GameObject::Create("Settings").AddComponent<GameSettings>();
      // Background i is named "sky" plus i and sits at index i, so stored ids can be compared with
      // list positions directly.
      for (int i = 0; i < backs; ++i)
        settings->visualSettings.backs.push_back(std::make_shared<Material>(Material{.name = "sky" + std::to_string(i)}));
      states = &GameObject::Create("States").AddComponent<GameStateManager>();
      GameObject& cam = GameObject::Create("Main Camera");
      cam.SetTag("MainCamera");
      cam.AddComponent<Camera>();
      follow = &cam.AddComponent<CameraFollow>();
      GameObject& ui = GameObject::Create("GameUI");
      gameUI = &ui.AddComponent<GameUI>();
      // The order is fixed: Shown(0) reads Menu, Shown(1) Profile and Shown(2) Gameplay, and
      // panels[1] receives the ProfilePanel below.
      for (const char* name : {"Menu", "Profile", "Gameplay"})
        gameUI->panels.push_back(&GameObject::Create(name, &ui.transform()));
      // A child of the GameUI object left out of `panels`. It checks that switching panels also
      // hides children that the list does not name.
      stray = &GameObject::Create("Stray", &ui.transform());
      GameObject& profile = *gameUI->panels[1];
      panel = &profile.AddComponent<ProfilePanel>();
      panel->ballSelect = &GameObject::Create("BallSelect", &profile.transform()).AddComponent<Button>();
      panel->backSelect = &GameObject::Create("BackSelect", &profile.transform()).AddComponent<Button>();
      panel->arrows = &GameObject::Create("Arrows", &profile.transform());
    });
    // The first frame lets the components start; the tests read their state only after it.
    world->AdvanceFrame(kFrame);
  }
  bool Shown(int i) const { return gameUI->panels[static_cast<size_t>(i)]->activeSelf(); }

  GameSettings* settings = nullptr;
  GameStateManager* states = nullptr;
  CameraFollow* follow = nullptr;
  GameUI* gameUI = nullptr;
  GameObject* stray = nullptr;
  ProfilePanel* panel = nullptr;
};

using ProfilePanelTest = ProfileScene;
using GameUITest = ProfileScene;
}  // namespace

TEST_F(GameUITest, MenuInWaitThenEachButtonChangesStateBeforeThePanel) {
  Build();
  EXPECT_EQ(gameUI->panelType, GameUI::PanelType::Menu);
  EXPECT_TRUE(Shown(0));
  EXPECT_FALSE(Shown(1));
  EXPECT_FALSE(stray->activeSelf());

  gameUI->OpenProfile();
  EXPECT_EQ(GameStateManager::State(), GameState::Profile);
  EXPECT_TRUE(Shown(1));
  EXPECT_FALSE(Shown(0));

  // The profile screen gets a frame after opening, before its buttons are pressed.
  world->AdvanceFrame(kFrame);
  panel->backSelect->onClick.Invoke();
  panel->ChangeVisual(true);  // a background is stored without a flush...
  EXPECT_GT(prefs.PendingCount(), 0u);
  gameUI->CloseProfile();  // ...goes out with the close
  EXPECT_EQ(prefs.PendingCount(), 0u);
  EXPECT_EQ(GameStateManager::State(), GameState::Wait);
  EXPECT_TRUE(Shown(0));

  gameUI->StartGame();
  EXPECT_EQ(GameStateManager::State(), GameState::Play);
  EXPECT_EQ(gameUI->panelType, GameUI::PanelType::Gameplay);
  EXPECT_TRUE(Shown(2));
  EXPECT_FALSE(Shown(0));
}

TEST_F(GameUITest, SceneStartingInPlayShowsTheHudAtOnce) {
  Build(4, true);  // play goes on after a won level
  EXPECT_EQ(GameStateManager::State(), GameState::Play);
  EXPECT_TRUE(Shown(2));
  EXPECT_FALSE(Shown(0));
}

TEST_F(ProfilePanelTest, CyclesOwnedSkinsBothWaysWrapping) {
  Build();
  // NewSkin both adds the skin and puts it on, so after two calls the last one is worn and sits at
  // position 2 of the list.
  Player::NewSkin(2);
  Player::NewSkin(3);  // skins [0, 2, 3], 3 worn
  gameUI->OpenProfile();
  world->AdvanceFrame(kFrame);
  EXPECT_TRUE(panel->isBallSelect);
  EXPECT_TRUE(Logged("Ball select"));
  EXPECT_EQ(follow->state, CameraState::BallSelect);
  EXPECT_EQ(panel->skins, (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(panel->index, 2);
  EXPECT_TRUE(panel->arrows->activeSelf());

  // From index 2 a step right gives 3, which is logged as it is and then wraps to 0 in a list of
  // three.
  panel->ChangeVisual(true);
  EXPECT_TRUE(Logged("Set index 3"));
  EXPECT_EQ(panel->index, 0);
  EXPECT_EQ(Player::GetSkin(), 0);

  // A step left from 0 gives -1, again logged before the wrap, which lands on index 2, skin 3. The
  // next step left reaches index 1, skin 2.
  panel->ChangeVisual(false);
  EXPECT_TRUE(Logged("Set index -1"));
  EXPECT_EQ(Player::GetSkin(), 3);
  panel->ChangeVisual(false);
  EXPECT_EQ(Player::GetSkin(), 2);
}

// The arrows depend on how many choices the current mode has: one owned skin hides them, four
// skies show them, and going back to skins hides them again.
TEST_F(ProfilePanelTest, OneSkinHidesTheArrowsUntilBackgroundMode) {
  Build();
  gameUI->OpenProfile();
  world->AdvanceFrame(kFrame);
  EXPECT_FALSE(panel->arrows->activeSelf());
  panel->backSelect->onClick.Invoke();
  EXPECT_TRUE(panel->arrows->activeSelf());
  EXPECT_FALSE(panel->isBallSelect);
  EXPECT_EQ(follow->state, CameraState::BackSelect);
  EXPECT_TRUE(Logged("4 skyboxes"));
  panel->ballSelect->onClick.Invoke();
  EXPECT_FALSE(panel->arrows->activeSelf());
}

TEST_F(ProfilePanelTest, CyclesFourSkiesBothWaysAndStoresThem) {
  Build(4);
  gameUI->OpenProfile();
  world->AdvanceFrame(kFrame);
  panel->backSelect->onClick.Invoke();
  EXPECT_EQ(panel->index, 0);
  // With four skies, 0 - 1 wraps to 3. The step must reach three places at once: the player's
  // record, the settings and the rendered skybox.
  panel->ChangeVisual(false);
  EXPECT_EQ(Player::GetBack(), 3);
  EXPECT_EQ(settings->visualSettings.backID, 3);
  EXPECT_EQ(RenderSettings::skybox(), settings->visualSettings.backs[3]);
  panel->ChangeVisual(true);
  EXPECT_EQ(Player::GetBack(), 0);
  EXPECT_EQ(settings->visualSettings.backID, 0);
}

TEST_F(ProfilePanelTest, WornSkinNotOwnedStartsTheCycleAtEitherEnd) {
  Build();
  Player::NewSkin(2);
  Player::SetSkins({0, 2});
  // Skin 5 is worn but missing from the owned list, so the search for it finds nothing and the
  // index becomes -1.
  Player::ChangeSkin(5);
  for (bool right : {true, false}) {
    SCOPED_TRACE(right);
    panel->BallSelect();
    EXPECT_EQ(panel->index, -1);
    // Right goes from -1 to 0, skin 0. Left goes to -2 and must land on the last index, 1, skin 2;
    // adding the list's length once and taking the remainder would give 0 and the wrong end.
    panel->ChangeVisual(right);
    EXPECT_EQ(Player::GetSkin(), right ? 0 : 2);
    // The step put an owned skin on, so the unowned one is worn again for the second direction.
    Player::ChangeSkin(5);
  }
}
