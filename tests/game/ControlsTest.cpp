// The player's controls in a real level scene: a key rebound on the Controls page does the action from then
// on (and its old key no longer does), the choice is in the save file after a restart, shared keys are named
// on the page, the reset brings the defaults back, and stored slots that mean nothing fall back with a warning.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "LevelSceneFixture.h"
#include "StorageTestSupport.h"
#include "engine/PrefsStore.h"
#include "platform/PlayerPrefs.h"
#include "profile/BoosterKinds.h"
#include "profile/ControlBindings.h"

namespace {
using levelscene::paths::kPlayButton;
using levelscene::paths::kSettingsButton;
using levelscene::kFrame;

constexpr const char* kControls = "Canvas/Settings/Panel/Pages/Controls/";
constexpr const char* kPage = "Canvas/Settings/Panel/Pages/Controls/Pages/Actions/";
constexpr const char* kKeys = "Canvas/Settings/Panel/Pages/Controls/Keys/";

class ControlsTest : public levelscene::LevelScene {
 protected:
  // A player who has used the keyboard opens the actions' keys.
  void OpenControls() {
    Tap(KeyCode::LeftShift);
    Press(kSettingsButton);
    Press(levelscene::paths::kSettingsControlsTab);
    Press(levelscene::paths::kControlsActionsTab);
  }
  // Presses a key as the window does, a frame down and a frame up.
  void Tap(KeyCode key) {
    engine::InputFeed::DeviceKey(key, true);
    world->AdvanceFrame(kFrame);
    engine::InputFeed::DeviceKey(key, false);
    world->AdvanceFrame(kFrame);
  }
  void Rebind(const std::string& slot, KeyCode key) {
    Press(kPage + slot);
    Tap(key);
  }
  // The ball's fastest climb over half a second after the key is tapped.
  float ClimbAfter(KeyCode key) {
    Tap(key);
    float fastest = 0;
    for (int i = 0; i < 30; ++i) {
      world->AdvanceFrame(kFrame);
      fastest = std::max(fastest, GameObject::FindWithTag("Player")->GetComponent<Rigidbody>()->velocity().y);
    }
    return fastest;
  }
  void Play() {
    Press(kPlayButton);
    RunFor(1.5f);
  }
};

TEST_F(ControlsTest, AReboundHopKeyHopsAndTheOldOneDoesNotAfterARestart) {
  storage_test::TempDir dir;
  auto file = std::make_unique<engine::PrefsStore>(dir.Path());
  engine::PrefsStore* memory = engine::SetCurrentPrefs(file.get());
  Load(1);
  OpenControls();
  Rebind("Hop/Key", KeyCode::J);
  EXPECT_EQ(TextAt(std::string(kPage) + "Hop/Key/Text"), "J");

  // A new run of the game reading the same save file.
  NewRun();
  SilentAudio();
  world->AddScene({"Boot", [] {}});
  world->AddScene({"Level", [this] { Build(number, pieces); }});
  file = std::make_unique<engine::PrefsStore>(dir.Path());
  engine::SetCurrentPrefs(file.get());
  Player::isInit = true;
  Load(1);
  Play();
  EXPECT_LT(ClimbAfter(KeyCode::Space), 0.5f) << "Space no longer hops";
  EXPECT_GT(ClimbAfter(KeyCode::J), 1.0f) << "J hops";
  engine::SetCurrentPrefs(memory);
}

TEST_F(ControlsTest, SharedKeysAreNamedAndTheResetBringsBackTheDefaults) {
  Load(1);
  OpenControls();
  const std::string notice = std::string(kKeys) + "Notice";
  Rebind("Hop/AltKey", KeyCode::W);
  EXPECT_NE(TextAt(notice).find("W: Up, Hop"), std::string::npos) << TextAt(notice);
  Press(levelscene::paths::kControlsResetButton);
  EXPECT_EQ(TextAt(notice).find("Shared"), std::string::npos) << TextAt(notice);
  EXPECT_EQ(TextAt(std::string(kPage) + "Hop/AltKey/Text"), "-");
  EXPECT_EQ(ControlBindings::Load(), ControlBindings::Defaults());
}

// The tables are for a keyboard or a controller the player has: they come with the first key pressed, even
// with the page open, and name every key and button as the player reads them.
TEST_F(ControlsTest, TheKeyTablesComeWithTheFirstKeyAndReadAsAPlayerNamesThem) {
  Load(1);
  Press(kSettingsButton);
  Press(levelscene::paths::kSettingsControlsTab);
  const std::string moving = std::string(kControls) + "Pages/Moving/";
  EXPECT_TRUE(Shown(std::string(kControls) + "Waiting"));
  EXPECT_FALSE(Shown(moving + "Up/Key"));
  EXPECT_FALSE(Shown(levelscene::paths::kControlsResetButton));
  Tap(KeyCode::LeftShift);
  EXPECT_FALSE(Shown(std::string(kControls) + "Waiting"));
  struct Case {
    std::string slot;
    const char* text;
  };
  const Case movingCases[] = {
      {moving + "Up/Key/Text", "Up arrow"}, {moving + "Up/AltKey/Text", "W"}, {moving + "Up/Pad/Text", "D-pad up"}};
  for (const Case& c : movingCases) EXPECT_EQ(TextAt(c.slot), c.text) << c.slot;
  Press(levelscene::paths::kControlsActionsTab);
  const Case actionCases[] = {{std::string(kPage) + "Shield/Key/Text", "1"},
                              {std::string(kPage) + "Pause/Key/Text", "Esc"},
                              {std::string(kPage) + "Hop/Pad/Text", "A / Cross"}};
  for (const Case& c : actionCases) EXPECT_EQ(TextAt(c.slot), c.text) << c.slot;
}

TEST_F(ControlsTest, KeysGoToTheirActionsAndAReleaseGoesWhereItsPressWent) {
  Load(1);
  ControlBindings b = ControlBindings::Defaults();
  b.Set(ControlAction::Hop, ControlBindings::Slot::Key, KeyCode::UpArrow);
  b.Set(ControlAction::Up, ControlBindings::Slot::Key, KeyCode::Space);
  b.Set(ControlAction::Hop, PadButton::East);
  b.Apply();
  struct Case {
    KeyCode device;
    KeyCode reads;
  } keys[] = {
      {KeyCode::UpArrow, KeyCode::Space},    // the two swapped
      {KeyCode::Space, KeyCode::UpArrow},
      {KeyCode::W, KeyCode::UpArrow},        // Up keeps its second key
      {KeyCode::F5, KeyCode::F5},            // no action uses it: passes as it is
  };
  for (const Case& c : keys) {
    EXPECT_EQ(engine::InputFeed::DeviceKey(c.device, true), c.reads) << Name(c.device);
    engine::InputFeed::DeviceKey(c.device, false);
  }
  EXPECT_EQ(engine::InputFeed::PadPress(PadButton::East, true), KeyCode::Space);
  EXPECT_EQ(engine::InputFeed::PadPress(PadButton::South, true), KeyCode::None) << "the old hop button";

  // W held while it is bound to Left: its release still lets go of Up.
  engine::InputFeed::DeviceKey(KeyCode::W, true);
  b.Set(ControlAction::Up, ControlBindings::Slot::AltKey, KeyCode::None);
  b.Set(ControlAction::Left, ControlBindings::Slot::AltKey, KeyCode::W);
  b.Apply();
  EXPECT_EQ(engine::InputFeed::DeviceKey(KeyCode::W, false), KeyCode::UpArrow);
  EXPECT_EQ(engine::InputFeed::DeviceKey(KeyCode::W, true), KeyCode::LeftArrow);
}

TEST_F(ControlsTest, EachOwnedBoostersKeyUsesOneOfItsOwnChargesAsItsButtonDoes) {
  Load(1);
  Play();
  for (const BoosterKind* b : OwnedBoosters()) {
    Player::stash[b->owned->resource] = 2;
    Player::OnResourceChange.Invoke(b->owned->resource);
  }
  RunFor(0.1f);
  std::map<Resource, int> expected;
  for (const BoosterKind* b : OwnedBoosters()) expected[b->owned->resource] = 2;
  for (const BoosterKind* b : OwnedBoosters()) {
    SCOPED_TRACE(b->name);
    Tap(b->owned->keys.key);
    --expected[b->owned->resource];
    for (const auto& [resource, count] : expected) EXPECT_EQ(Player::stash[resource], count) << Name(resource);
  }
}

TEST_F(ControlsTest, StoredSlotsThatMeanNothingFallBackAndStayInTheSave) {
  PlayerPrefs::SetString("bind_hop_key", "Bogus");
  PlayerPrefs::SetString("bind_up_pad", "");
  PlayerPrefs::SetString("bind_left_alt", "None");
  const ControlBindings b = ControlBindings::Load();
  EXPECT_EQ(b[ControlAction::Hop].key, KeyCode::Space);
  EXPECT_EQ(b[ControlAction::Up].pad, PadButton::DpadUp);
  EXPECT_EQ(b[ControlAction::Left].altKey, KeyCode::None) << "None empties a slot";
  bool warned = false;
  for (const auto& l : lines) warned |= l.text.find("bind_hop_key 'Bogus'") != std::string::npos;
  EXPECT_TRUE(warned);
  EXPECT_EQ(PlayerPrefs::GetString("bind_hop_key"), "Bogus") << "the stored text is left alone";
}

}  // namespace
