#pragma once
// The builders of the single screens, used by BuildLevelUi. Each builds its screen under `parent` (a rectangle
// filling the canvas) and returns the screen's component, so the others can wire their buttons to it.

#include "content/screens/BuildLevelUi.h"
#include "platform/Math.h"

class Button;
class DailyRewardPanel;
class DailyRunPanel;
class DailyTasksUI;
class GameObject;
class GameUI;
class LevelMap;
class PauseMenu;
class PopUpsUI;
class ScreenUI;
class ShopUI;
class Transform;

namespace content::screens {

// The buttons of the menu and the HUD open these.
struct Overlays {
  PauseMenu* pause = nullptr;
  PopUpsUI* popUps = nullptr;
  ShopUI* shop = nullptr;
  DailyTasksUI* quests = nullptr;
  ScreenUI* settings = nullptr;
  LevelMap* levels = nullptr;
  // The menu's coin counter is where the daily reward's coins fly.
  DailyRewardPanel* dailyReward = nullptr;
  // The Daily Run's screen, opened from the menu.
  DailyRunPanel* daily = nullptr;
};

// The floating joystick under "Input"; the input canvas component goes on `canvasRoot`.
void BuildInput(GameObject& canvasRoot);
// Menu, profile and gameplay HUD, switched by the GameUI on `canvasRoot`.
GameUI& BuildGameUi(GameObject& canvasRoot, const Overlays& overlays, const LevelUiOptions& options);
// The profile panel's content: skin and sky choosers and the record of play (of `levelCount` levels) under
// `profile`.
void BuildProfile(GameObject& profile, GameUI& gameUi, int levelCount);

void BuildLevelEnd(Transform& parent, const LevelUiOptions& options);
PauseMenu& BuildPause(Transform& parent);
ShopUI& BuildShop(Transform& parent);
LevelMap& BuildLevelMap(Transform& parent, const LevelUiOptions& options);
DailyRunPanel& BuildDailyRun(Transform& parent);
DailyTasksUI& BuildQuests(Transform& parent);
// Fills the "Settings" screen object made earlier, so it sits below the pop-ups it opens; `tuning` adds the
// TUNING tab.
ScreenUI& BuildSettings(GameObject& screen, PopUpsUI& popUps, bool tuning);
void BuildChest(Transform& parent);
DailyRewardPanel& BuildDailyReward(Transform& parent);
PopUpsUI& BuildPopUps(Transform& parent, const LevelUiOptions& options);

// A screen's shared frame: the dim backdrop, the centred panel and its title; returns the panel. A screen
// whose content stands elsewhere on a landscape screen gives the panel's size there.
GameObject& ScreenFrame(Transform& screen, Vec2 panelSize, const char* title, Vec2 landscapeSize = {});
// The player's coins on a plate: the coin icon and the amount, kept up to date.
GameObject& CoinCounter(Transform& parent, Vec2 anchor, Vec2 offset);
// A round close button at the panel's top-right corner.
Button& CloseButton(Transform& panel);

}  // namespace content::screens
