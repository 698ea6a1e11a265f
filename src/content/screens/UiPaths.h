/*
 * Holds the full object paths as plain string constants, with one function for the paths that
 * depend on a shop offer's name. Each constant spells out its whole chain, so renaming a shared
 * parent such as "Panel" means changing every path that runs through it. The list at the end is
 * kept by hand: a new constant is not walked until it is added there too. Containers, the tuning
 * tabs and the shop's buy buttons are not in that list.
 */
#pragma once
// Object paths of the level interface's buttons, which the autopilot, the agent, scripts and tests press by name.
// Each is a chain of object names from the "Canvas" root; the screen builders create exactly these. A path to a
// button is written here and nowhere else, so a renamed button is renamed once.

#include <string>
#include <string_view>

namespace content::ui_paths {

// The root itself, not something to press. The paths below repeat its name instead of being built
// from this constant.
inline constexpr const char* kCanvas = "Canvas";

inline constexpr const char* kPlayButton = "Canvas/Menu/PlayButton";
inline constexpr const char* kProfileButton = "Canvas/Menu/ProfileButton";
inline constexpr const char* kShopButton = "Canvas/Menu/ShopButton";
inline constexpr const char* kQuestsButton = "Canvas/Menu/QuestsButton";
inline constexpr const char* kSettingsButton = "Canvas/Menu/SettingsButton";
inline constexpr const char* kLivesButton = "Canvas/Menu/LivesButton";
inline constexpr const char* kLevelsButton = "Canvas/Menu/LevelsButton";
inline constexpr const char* kDailyRunButton = "Canvas/Menu/DailyRunButton";
// This button and the next hang under a ContinueRun object of their own, one level deeper than the
// rest of the menu.
inline constexpr const char* kContinueRunButton = "Canvas/Menu/ContinueRun/ContinueButton";
inline constexpr const char* kStartOverButton = "Canvas/Menu/ContinueRun/StartOverButton";

// The HUD. An owned booster's button is named after its row: kGameplay/<name>Button.
inline constexpr const char* kGameplay = "Canvas/Gameplay";
inline constexpr const char* kPauseButton = "Canvas/Gameplay/PauseButton";
// The shield, magnet and hop paths are the naming rule above written out: a row named "Shield"
// gives "Canvas/Gameplay/ShieldButton". A renamed row needs its constant changed as well.
inline constexpr const char* kShieldButton = "Canvas/Gameplay/ShieldButton";
inline constexpr const char* kMagnetButton = "Canvas/Gameplay/MagnetButton";
inline constexpr const char* kHopButton = "Canvas/Gameplay/HopButton";

// Lies under Input and not under Gameplay, so a search below kGameplay does not find it. It is in
// kAll although it is no button, so code walking that list must not expect a Button on every
// object.
inline constexpr const char* kJoystick = "Canvas/Input/Joystick";

// The win and lose panels are separate children of LevelEnd, so a button of one is not found under
// the other.
inline constexpr const char* kNextButton = "Canvas/LevelEnd/WinPanel/NextButton";
inline constexpr const char* kBonusButton = "Canvas/LevelEnd/WinPanel/BonusButton";
inline constexpr const char* kBuyLifeButton = "Canvas/LevelEnd/LosePanel/BuyLifeButton";
inline constexpr const char* kFreeLifeButton = "Canvas/LevelEnd/LosePanel/FreeLifeButton";
inline constexpr const char* kRestartButton = "Canvas/LevelEnd/LosePanel/RestartButton";
inline constexpr const char* kExitButton = "Canvas/LevelEnd/LosePanel/ExitButton";

// The level map: its rows (Row0 at the top, kLevelMapRows of them) show the levels from the one its arrows or
// scroll bar bring to the top.
inline constexpr int kLevelMapRows = 6;
// Only the top row has a constant. With kLevelMapRows at 6 the others are Row1 to Row5, and the
// level behind a row changes as the map scrolls.
inline constexpr const char* kLevelMapRow0 = "Canvas/LevelMap/Panel/Rows/Row0";
inline constexpr const char* kLevelMapUpButton = "Canvas/LevelMap/Panel/UpButton";
inline constexpr const char* kLevelMapDownButton = "Canvas/LevelMap/Panel/DownButton";
inline constexpr const char* kLevelMapCloseButton = "Canvas/LevelMap/Panel/CloseButton";

inline constexpr const char* kProfileSkyButton = "Canvas/Profile/SkyButton";
inline constexpr const char* kProfileBallButton = "Canvas/Profile/BallButton";
// Sits in an Arrows group, unlike the other profile buttons, which are direct children of the
// screen.
inline constexpr const char* kProfileArrowRight = "Canvas/Profile/Arrows/ArrowRight";
inline constexpr const char* kProfileCloseButton = "Canvas/Profile/CloseButton";

// The prefix for ShopBuyButton, which adds an offer's name and "/BuyButton" to it.
inline constexpr const char* kShopPanel = "Canvas/Shop/Panel";
inline constexpr const char* kShopCloseButton = "Canvas/Shop/Panel/CloseButton";
// An offer's buy button, by the offer's name ("Shield1", "SkinRed").
inline std::string ShopBuyButton(std::string_view offer) {
  // "SkinRed" gives "Canvas/Shop/Panel/SkinRed/BuyButton". The offer's name is not checked, so a
  // misspelt one still yields a path, just one that leads nowhere. The result is a new string:
  // keep the string itself, since a pointer taken from the temporary dies with it.
  return std::string(kShopPanel) + "/" + std::string(offer) + "/BuyButton";
}

inline constexpr const char* kQuestsCloseButton = "Canvas/Quests/Panel/CloseButton";

inline constexpr const char* kSettingsCloseButton = "Canvas/Settings/Panel/CloseButton";
inline constexpr const char* kSettingsAboutButton = "Canvas/Settings/Panel/AboutButton";
inline constexpr const char* kSettingsMenuButton = "Canvas/Settings/Panel/MenuButton";  // NEW GAME
// The tabs hang under Panel/Tabs, while what a page shows hangs under Panel/Pages and the page's
// name.
inline constexpr const char* kSettingsGameTab = "Canvas/Settings/Panel/Tabs/GameTab";
inline constexpr const char* kSettingsControlsTab = "Canvas/Settings/Panel/Tabs/ControlsTab";
inline constexpr const char* kSettingsAccessTab = "Canvas/Settings/Panel/Tabs/AccessTab";
// Only in a game started with the tuning pages.
inline constexpr const char* kSettingsTuningTab = "Canvas/Settings/Panel/Tabs/TuningTab";
// A tab inside the tuning page, not one of the settings' main tabs. Both tuning tabs stay out of
// kAll, so a walk over the list does not look for them in a game started without those pages.
inline constexpr const char* kTuningCameraTab = "Canvas/Settings/Panel/Pages/Tuning/Tabs/CameraTab";
// A button on the Game page, not to be confused with kSettingsControlsTab, the tab in the row of
// main tabs.
inline constexpr const char* kGameControlsButton = "Canvas/Settings/Panel/Pages/Game/ControlsButton";
inline constexpr const char* kControlsMovingTab = "Canvas/Settings/Panel/Pages/Controls/Tabs/MovingTab";
inline constexpr const char* kControlsActionsTab = "Canvas/Settings/Panel/Pages/Controls/Tabs/ActionsTab";
inline constexpr const char* kControlsResetButton = "Canvas/Settings/Panel/Pages/Controls/Keys/ResetButton";

// Has the same last name as kBuyLifeButton on the lose panel; only the full path tells the two
// apart.
inline constexpr const char* kGetLivesBuyButton = "Canvas/PopUps/GetLives/BuyLifeButton";
inline constexpr const char* kGetLivesCloseButton = "Canvas/PopUps/GetLives/CloseButton";
inline constexpr const char* kAboutOkButton = "Canvas/PopUps/About/OkButton";
inline constexpr const char* kApproveYesButton = "Canvas/PopUps/Approve/YesButton";
inline constexpr const char* kApproveNoButton = "Canvas/PopUps/Approve/NoButton";
// Has a Plate level that the other pop-ups here lack, so the pattern of kAboutOkButton does not
// fit it.
inline constexpr const char* kTutorPCOkButton = "Canvas/PopUps/TutorPC/Plate/OkButton";

// The Daily Run's screen, opened by the menu's DAILY RUN.
inline constexpr const char* kDailyRunPlayButton = "Canvas/DailyRun/Panel/PlayButton";
inline constexpr const char* kDailyRunCloseButton = "Canvas/DailyRun/Panel/CloseButton";

inline constexpr const char* kDailyRewardTakeButton = "Canvas/DailyReward/TakeButton";
inline constexpr const char* kChestOpenButton = "Canvas/Chest/ChestButton";
inline constexpr const char* kChestGetButton = "Canvas/Chest/GetButton";
// Three objects are called ExitButton: this one, the lose panel's and the pause menu's. Looking
// one up by its last name alone would be ambiguous.
inline constexpr const char* kEndGameExitButton = "Canvas/PopUps/EndGame/ExitButton";

inline constexpr const char* kPauseResumeButton = "Canvas/Pause/ResumeButton";
inline constexpr const char* kPauseRestartButton = "Canvas/Pause/RestartButton";
inline constexpr const char* kPauseExitButton = "Canvas/Pause/ExitButton";
// Leave and Stay belong to a Leave group inside the pause menu, while Resume, Restart and Exit are
// its direct children.
inline constexpr const char* kPauseLeaveButton = "Canvas/Pause/Leave/LeaveButton";
inline constexpr const char* kPauseStayButton = "Canvas/Pause/Leave/StayButton";

// Every path above, for checks that walk them all.
inline constexpr const char* kAll[] = {
    kPlayButton,             kProfileButton,          kShopButton,
    kQuestsButton,           kSettingsButton,         kLivesButton,
    kLevelsButton,           kLevelMapRow0,           kLevelMapUpButton,
    kLevelMapDownButton,     kLevelMapCloseButton,    kContinueRunButton,
    kStartOverButton,        kPauseButton,            kShieldButton,
    kMagnetButton,           kHopButton,              kJoystick,
    kNextButton,             kBonusButton,            kBuyLifeButton,
    kFreeLifeButton,         kRestartButton,          kExitButton,
    kDailyRewardTakeButton,  kChestOpenButton,        kChestGetButton,
    kEndGameExitButton,      kPauseResumeButton,      kPauseRestartButton,
    kPauseExitButton,        kPauseLeaveButton,       kPauseStayButton,
    kProfileSkyButton,       kProfileBallButton,      kProfileArrowRight,
    kProfileCloseButton,     kShopCloseButton,        kQuestsCloseButton,
    kSettingsCloseButton,    kSettingsAboutButton,    kSettingsMenuButton,
    kSettingsGameTab,        kSettingsControlsTab,    kSettingsAccessTab,
    kGameControlsButton,     kControlsMovingTab,      kControlsActionsTab,
    kControlsResetButton,    kGetLivesBuyButton,      kGetLivesCloseButton,
    kAboutOkButton,          kApproveYesButton,       kApproveNoButton,
    kTutorPCOkButton,
    kDailyRunButton,         kDailyRunPlayButton,     kDailyRunCloseButton,
};

}  // namespace content::ui_paths
