// Golden runs: fixed inputs whose outcome is pinned to the last digit we trust, so a change that alters the
// game's behaviour anywhere (physics, steering, pick-ups, checkpoints, the camera the steering follows, the
// autopilot, the save) fails here even when every other test still passes. When a change of behaviour is meant,
// run the test, check the new figures are what the change should give, and pin them again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "LevelSceneFixture.h"
#include "core/GameStateManager.h"
#include "level/CheckpointManager.h"
#include "platform/GameObject.h"
#include "profile/Player.h"

namespace {

using levelscene::LevelScene;
using levelscene::kFrame;
namespace paths = content::ui_paths;

// One key going down or up at a frame of the run.
struct KeyEvent {
  int frame;
  KeyCode key;
  bool down;
};

class GoldenTrack : public LevelScene {
 protected:
  // Plays the events from the first frame after PLAY and stops at `frames`.
  void Play(std::initializer_list<KeyEvent> events, int frames) {
    Load(1);
    Press(paths::kPlayButton);
    for (int f = 0; f < frames; ++f) {
      for (const KeyEvent& e : events)
        if (e.frame == f) e.down ? engine::InputFeed::KeyDown(e.key) : engine::InputFeed::KeyUp(e.key);
      world->AdvanceFrame(kFrame);
    }
  }
};

// A run over every kind of piece the ball touches: coins in a zigzag, a magnet, a corner, a checkpoint, a
// spiked wall to steer round, a ramp up and down, a jumper and a hop.
TEST_F(GoldenTrack, AFixedRunOfKeysOnAFixtureTrackEndsWhereItAlwaysHas) {
  pieces = R"({"type": "straight", "length": 8}, {"type": "coins", "count": 6, "length": 10, "pattern": "zigzag"},
              {"type": "booster", "booster": "magnet"}, {"type": "coins", "count": 5, "length": 8, "offset": 1.5},
              {"type": "turn_right"}, {"type": "straight", "length": 6}, {"type": "checkpoint"},
              {"type": "spike_wall", "width": 2, "offset": 2}, {"type": "ramp_up", "length": 8, "height": 1},
              {"type": "ramp_down", "length": 8, "height": 1}, {"type": "jumper"},
              {"type": "coins", "count": 4, "length": 8, "pattern": "arc"}, {"type": "straight", "length": 20},
              {"type": "finish"})";
  Play({{0, KeyCode::UpArrow, true},
        {50, KeyCode::RightArrow, true},
        {62, KeyCode::RightArrow, false},
        {140, KeyCode::LeftArrow, true},
        {150, KeyCode::LeftArrow, false},
        {250, KeyCode::RightArrow, true},
        {275, KeyCode::RightArrow, false},
        {330, KeyCode::Space, true},
        {333, KeyCode::Space, false},
        {340, KeyCode::LeftArrow, true},
        {348, KeyCode::LeftArrow, false},
        {420, KeyCode::RightArrow, true},
        {428, KeyCode::RightArrow, false},
        {560, KeyCode::UpArrow, false},
        {580, KeyCode::DownArrow, true}},
       700);

  GameObject* ball = GameObject::FindWithTag("Player");
  ASSERT_NE(ball, nullptr);
  const Vec3 at = ball->transform().position();
  const Quat turn = ball->transform().rotation();
  // Won: the finish passed at about frame 575, then the ball rolls out on the run-out.
  EXPECT_EQ(GameStateManager::State(), GameState::Finish);
  EXPECT_NEAR(at.x, 86.1394f, 1e-3f);
  EXPECT_NEAR(at.y, 0.4910f, 1e-3f);
  EXPECT_NEAR(at.z, 32.7372f, 1e-3f);
  EXPECT_NEAR(turn.x, -0.2775f, 1e-3f);
  EXPECT_NEAR(turn.y, 0.7496f, 1e-3f);
  EXPECT_NEAR(turn.z, 0.1608f, 1e-3f);
  EXPECT_NEAR(turn.w, 0.5790f, 1e-3f);
  EXPECT_EQ(Player::picks[PickType::Coin], 12);
  EXPECT_EQ(Player::picks[PickType::Magnet], 1);
  EXPECT_EQ(CheckpointManager::Instance->lastIndex, 0);
  EXPECT_EQ(Player::stash[Resource::Life], 6);
}

// Runs a command and gives back its output; empty when it fails.
std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    if (::pclose(pipe) != 0) out.clear();
  }
  return out;
}

// The autopilot's whole game, all thirty levels from a fresh save, leaves exactly this save behind: every
// coin, pick-up tally, booster, quest and counter of the run.
TEST(GoldenRun, TheAutopilotsWholeGameLeavesTheSameSave) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("rollway_golden_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string binary = ROLLWAY_BINARY;
  ASSERT_EQ(std::system((binary + " --headless --autoplay --seconds 4000 --seed 7 --today 2026-12-23 --data-dir " +
                         dir.string() + " > /dev/null 2>&1")
                            .c_str()),
            0);
  const std::string save = Output(binary + " prefs --data-dir " + dir.string());
  std::filesystem::remove_all(dir);
  EXPECT_EQ(save,
            R"json({"back":0,"coins":11545,"coins_earned":11545,"daily_tasks":"{\"Items\":[{\"index\":10,\"current\":3,\"isGet\":false},{\"index\":8,\"current\":2,\"isGet\":false},{\"index\":5,\"current\":2,\"isGet\":false}]}","days":1,"last_day":20261223,"level":30,"lifes":147,"magnets":5,"pick_big":22,"pick_coins":1047,"pick_lifes":142,"pick_magnet":8,"pick_shield":23,"pick_small":0,"play_seconds":1923,"reward_due":0,"shields":0,"skin":0,"skins":"{\"Items\":[0]}","starts":1,"tutorial_seen":1,"won_best":30})json"
            "\n");
}

}  // namespace
