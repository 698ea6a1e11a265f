#pragma once
// Object paths of the level interface that the autopilot, the scripts and the window tests press by name.
// Each is a chain of object names from the "Canvas" root; the screen builders create exactly these.

namespace content::ui_paths {

// The root the other paths start from; it is not itself an entry of kAll.
inline constexpr const char* kCanvas = "Canvas";

inline constexpr const char* kPlayButton = "Canvas/Menu/PlayButton";
inline constexpr const char* kProfileButton = "Canvas/Menu/ProfileButton";
inline constexpr const char* kShopButton = "Canvas/Menu/ShopButton";
inline constexpr const char* kQuestsButton = "Canvas/Menu/QuestsButton";
inline constexpr const char* kSettingsButton = "Canvas/Menu/SettingsButton";
inline constexpr const char* kLivesButton = "Canvas/Menu/LivesButton";
inline constexpr const char* kLevelsButton = "Canvas/Menu/LevelsButton";
inline constexpr const char* kDailyRunButton = "Canvas/Menu/DailyRunButton";
inline constexpr const char* kContinueRunButton = "Canvas/Menu/ContinueRun/ContinueButton";
inline constexpr const char* kStartOverButton = "Canvas/Menu/ContinueRun/StartOverButton";

inline constexpr const char* kPauseButton = "Canvas/Gameplay/PauseButton";
inline constexpr const char* kShieldButton = "Canvas/Gameplay/ShieldButton";
inline constexpr const char* kMagnetButton = "Canvas/Gameplay/MagnetButton";
inline constexpr const char* kHopButton = "Canvas/Gameplay/HopButton";

// The one path in kAll that leads to something other than a button.
inline constexpr const char* kJoystick = "Canvas/Input/Joystick";

inline constexpr const char* kNextButton = "Canvas/LevelEnd/WinPanel/NextButton";
inline constexpr const char* kBonusButton = "Canvas/LevelEnd/WinPanel/BonusButton";
inline constexpr const char* kBuyLifeButton = "Canvas/LevelEnd/LosePanel/BuyLifeButton";
inline constexpr const char* kFreeLifeButton = "Canvas/LevelEnd/LosePanel/FreeLifeButton";
// The restart and exit buttons here share their object names with those under Pause, so only the
// full path tells them apart.
inline constexpr const char* kRestartButton = "Canvas/LevelEnd/LosePanel/RestartButton";
inline constexpr const char* kExitButton = "Canvas/LevelEnd/LosePanel/ExitButton";

// The level map: its rows (Row0 at the top, kLevelMapRows of them) show the levels from the one its arrows or
// scroll bar bring to the top.
inline constexpr int kLevelMapRows = 6;
inline constexpr const char* kLevelMapRow0 = "Canvas/LevelMap/Panel/Rows/Row0";
inline constexpr const char* kLevelMapUpButton = "Canvas/LevelMap/Panel/UpButton";
inline constexpr const char* kLevelMapDownButton = "Canvas/LevelMap/Panel/DownButton";
inline constexpr const char* kLevelMapCloseButton = "Canvas/LevelMap/Panel/CloseButton";

// The Daily Run's screen, opened by the menu's DAILY RUN.
inline constexpr const char* kDailyRunPlayButton = "Canvas/DailyRun/Panel/PlayButton";
inline constexpr const char* kDailyRunCloseButton = "Canvas/DailyRun/Panel/CloseButton";

inline constexpr const char* kDailyRewardTakeButton = "Canvas/DailyReward/TakeButton";
inline constexpr const char* kChestOpenButton = "Canvas/Chest/ChestButton";
inline constexpr const char* kChestGetButton = "Canvas/Chest/GetButton";
// EndGame is a child of PopUps, so this path has one name more than the chest and daily reward
// ones.
inline constexpr const char* kEndGameExitButton = "Canvas/PopUps/EndGame/ExitButton";

inline constexpr const char* kPauseResumeButton = "Canvas/Pause/ResumeButton";
inline constexpr const char* kPauseRestartButton = "Canvas/Pause/RestartButton";
inline constexpr const char* kPauseExitButton = "Canvas/Pause/ExitButton";
inline constexpr const char* kPauseLeaveButton = "Canvas/Pause/Leave/LeaveButton";
inline constexpr const char* kPauseStayButton = "Canvas/Pause/Leave/StayButton";

// Every path above, for checks that walk them all.
inline constexpr const char* kAll[] = {
    kPlayButton,         kProfileButton,       kShopButton,          kQuestsButton,
    kSettingsButton,     kLivesButton,         kLevelsButton,        kLevelMapRow0,
    kLevelMapUpButton,   kLevelMapDownButton,  kLevelMapCloseButton, kContinueRunButton,
    kStartOverButton,    kPauseButton,         kShieldButton,        kMagnetButton,
    kHopButton,          kJoystick,            kNextButton,          kBonusButton,
    kBuyLifeButton,      kFreeLifeButton,      kRestartButton,       kExitButton,
    kDailyRewardTakeButton, kChestOpenButton,  kChestGetButton,      kEndGameExitButton,
    kPauseResumeButton,  kPauseRestartButton,  kPauseExitButton,
    kPauseLeaveButton,   kPauseStayButton,     kDailyRunButton,      kDailyRunPlayButton,
    kDailyRunCloseButton,
};

}  // namespace content::ui_paths
