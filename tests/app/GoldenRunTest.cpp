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
// coin, pick-up tally, booster, quest and counter of the run, each level's stars and best time, and the balls
// its stars opened.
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
            R"json({"back":0,"best_01":53400,"best_02":52216,"best_03":50833,"best_04":58316,"best_05":55933,"best_06":81666,"best_07":53399,"best_08":57533,"best_09":52766,"best_10":47000,"best_11":56616,"best_12":64016,"best_13":62783,"best_14":70549,"best_15":48583,"best_16":74033,"best_17":52233,"best_18":73816,"best_19":51516,"best_20":61966,"best_21":87866,"best_22":52933,"best_23":55150,"best_24":55633,"best_25":51666,"best_26":80100,"best_27":79250,"best_28":87133,"best_29":93433,"best_30":99066,"coins":11545,"coins_earned":11545,"daily_tasks":"{\"Items\":[{\"index\":10,\"current\":3,\"isGet\":false},{\"index\":8,\"current\":2,\"isGet\":false},{\"index\":5,\"current\":2,\"isGet\":false}]}","days":1,"last_day":20261223,"level":30,"lifes":147,"magnets":5,"pick_big":22,"pick_coins":1047,"pick_lifes":142,"pick_magnet":8,"pick_shield":23,"pick_small":0,"play_seconds":1923,"reward_due":0,"shields":0,"skin":0,"skins":"{\"Items\":[0,1,2,3,4]}","stars_01":3,"stars_02":3,"stars_03":3,"stars_04":3,"stars_05":3,"stars_06":3,"stars_07":3,"stars_08":3,"stars_09":3,"stars_10":3,"stars_11":3,"stars_12":3,"stars_13":3,"stars_14":3,"stars_15":3,"stars_16":2,"stars_17":3,"stars_18":3,"stars_19":3,"stars_20":3,"stars_21":3,"stars_22":3,"stars_23":3,"stars_24":3,"stars_25":3,"stars_26":3,"stars_27":3,"stars_28":3,"stars_29":3,"stars_30":3,"starts":1,"tutorial_seen":1,"won_best":30})json"
            "\n");
}

}  // namespace
