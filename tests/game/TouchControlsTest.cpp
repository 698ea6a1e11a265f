// The touch screen's own settings and what the device is asked for: a fixed or floating joystick at the
// player's size, the thumb buttons laid out for the player's hand, stored values out of range, and the wake
// lock and buzzes of play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BallScene.h"
#include "LevelUiScene.h"
#include "content/screens/UiPaths.h"
#include "core/PlayerOptions.h"
#include "engine/DeviceBackend.h"
#include "level/PlayFeedback.h"
#include "platform/PlayerPrefs.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/RectTransform.h"

namespace {
using gamecore_test::kFrame;
namespace paths = content::ui_paths;

using TouchJoystick = balltest::BallScene;

// A press half a radius above the base's resting centre: a fixed joystick reads it as half forward at once,
// a floating one puts its base under the finger and reads nothing until the finger moves.
TEST_F(TouchJoystick, AFixedOneDragsFromItsShownBaseAFloatingOneFromThePress) {
  for (const bool fixed : {true, false}) {
    SCOPED_TRACE(fixed ? "fixed" : "floating");
    NewRun();
    PlayerOptions::SaveJoystickFixed(fixed);
    PlayerOptions::SaveJoystickSize(1.5f);
    InputCanvas* canvas = nullptr;
    world->Build([&] { MakeSettings(); canvas = &MakeInputCanvas(); });
    world->AdvanceFrame(kFrame);
    canvas->ShowInput(true);
    Joystick& stick = *canvas->joystick;
    RectTransform& base = *stick.background;
    EXPECT_EQ(base.gameObject().activeSelf(), fixed) << "only a fixed base shows before a press";
    EXPECT_FLOAT_EQ(stick.Radius(), 150) << "the test's base is 200 across; the player asked for 150%";
    const Vec2 rest = base.WorldCenter();
    uitest::Down(rest + Vec2{0, 75});
    world->AdvanceFrame(kFrame);
    EXPECT_NEAR(stick.Vertical(), fixed ? 0.5f : 0.0f, 1e-3f);
    if (fixed) {
      EXPECT_LT((base.WorldCenter() - rest).Magnitude(), 0.5f) << "the base stays put";
    }
    uitest::Up(rest + Vec2{0, 75});
    world->AdvanceFrame(kFrame);
    EXPECT_EQ(stick.Direction(), Vec2{});
    EXPECT_EQ(base.gameObject().activeSelf(), fixed);
  }
}

// The device as a phone's page would report it, with every ask written down.
struct RecordingDevice : DeviceBackend {
  bool touch = true;
  std::vector<std::string> asked;
  bool HasTouch() const override { return touch; }
  void Vibrate(int milliseconds) override { asked.push_back("buzz " + std::to_string(milliseconds)); }
  void KeepAwake(bool on) override { asked.emplace_back(on ? "awake" : "sleep"); }
};

class TouchHud : public gamecore_test::GameCoreTest {
 protected:
  TouchHud() { engine::SetDeviceBackend(&device); }
  ~TouchHud() override { engine::SetDeviceBackend(nullptr); }
  void Load() {
    Player::SetUpFromZero();
    PlayerPrefs::SetInt("days", 1);
    world->AddScene({"Boot", [] {}});
    world->AddScene({"Level2", [] { gamecore_test::BuildLevelWithUi(2); }});
    world->RequestLoad(1);
    RunFor(0.1f);
  }
  static float CentreX(const char* path) {
    return engine::FindActive(path)->GetComponent<RectTransform>()->WorldCenter().x;
  }
  RecordingDevice device;
};

TEST_F(TouchHud, ALeftHandedPlayerHasHopAndTheBoostersMirrored) {
  Load();
  Press(paths::kPlayButton);
  const float hop = CentreX(paths::kHopButton), shield = CentreX(paths::kShieldButton),
              magnet = CentreX(paths::kMagnetButton);
  PlayerOptions::SaveLeftHanded(true);
  NewRun();
  Load();
  Press(paths::kPlayButton);
  const float width = engine::FindActive("Canvas/Gameplay")->GetComponent<RectTransform>()->rect().width;
  EXPECT_NEAR(CentreX(paths::kHopButton), width - hop, 0.5f);
  EXPECT_NEAR(CentreX(paths::kShieldButton), width - shield, 0.5f);
  EXPECT_NEAR(CentreX(paths::kMagnetButton), width - magnet, 0.5f);
}

TEST_F(TouchHud, PlayKeepsTheScreenAwakeAndBuzzesOnALostBallACheckpointAndTheFinish) {
  Load();
  EXPECT_TRUE(device.asked.empty()) << "the menu lets the screen sleep";
  Press(paths::kPlayButton);
  Player::GetHit();
  PlayFeedback::Checkpoint({}, false);
  GameStateManager::Instance->ChangeState(GameState::Finish);
  EXPECT_EQ(device.asked, (std::vector<std::string>{"awake", "buzz 120", "buzz 40", "sleep", "buzz 80"}));
}

TEST_F(TouchHud, VibrationIsOnByDefaultOnlyOnATouchScreenAndOffWhenThePlayerSaysSo) {
  const struct {
    bool touch;
    int stored;  // -1: nothing stored
    bool buzzes;
  } cases[] = {
      {true, -1, true},    // a phone buzzes unless told not to
      {false, -1, false},  // a desktop has nothing to buzz with
      {true, 0, false},    // the player turned it off
      {true, 7, true},     // out of range: the default, with a warning
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.touch) + " " + std::to_string(c.stored));
    NewRun();
    PlayerPrefs::DeleteKey("vibration");
    if (c.stored >= 0) PlayerPrefs::SetInt("vibration", c.stored);
    device.touch = c.touch;
    device.asked.clear();
    Load();
    Press(paths::kPlayButton);
    Player::GetHit();
    EXPECT_EQ(device.asked.size() == 2, c.buzzes) << testing::PrintToString(device.asked);
  }
}

// Read at every level start, so a bad value is reported once, not at every level.
TEST_F(TouchHud, StoredTouchSettingsOutOfRangeReadAsTheDefaultWithOneWarning) {
  PlayerPrefs::SetInt("joystick_size", 500);
  PlayerPrefs::SetInt("joystick_fixed", 2);
  PlayerPrefs::SetInt("left_handed", -1);
  for (int read = 0; read < 2; ++read) {
    EXPECT_FLOAT_EQ(PlayerOptions::JoystickSize(), 1.0f);
    EXPECT_FALSE(PlayerOptions::JoystickFixed());
    EXPECT_FALSE(PlayerOptions::LeftHanded());
  }
  EXPECT_EQ(Lines(Log::Level::Warning).size(), 3u);
  PlayerOptions::SaveJoystickSize(1.2f);
  EXPECT_EQ(PlayerPrefs::GetInt("joystick_size"), 120);
}

}  // namespace
