// Golden runs: fixed inputs whose outcome is pinned bit for bit, so a change that alters the game's behaviour
// anywhere (physics, steering, pick-ups, checkpoints, the camera the steering follows, the autopilot, the save)
// fails here even when every other test still passes. Each run's end is pinned in tests/app/golden/ as the
// physics steps taken and a hash of every object's pose (engine/StateHash.h), and the whole game's also as its
// save; the browser build's test plays the whole game from the same file and must end the same way.
//
// When a change of behaviour is meant, re-pin: run
//   ROLLWAY_REPIN=1 build/rollway_tests_app --gtest_filter='Golden*'
// which writes the new figures into tests/app/golden/, check with `git diff` that they are what the change should
// give (the save's keys show which tallies moved), and commit them with the change, saying why they moved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "LevelSceneFixture.h"
#include "app/GameLoop.h"
#include "app/Options.h"
#include "core/GameStateManager.h"
#include "engine/StateHash.h"
#include "engine/StoreDump.h"
#include "level/CheckpointManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "profile/Player.h"

namespace {

using levelscene::LevelScene;
using levelscene::kFrame;
namespace paths = content::ui_paths;

const std::filesystem::path kGoldenDir = std::filesystem::path(ROLLWAY_SOURCE_DIR) / "tests/app/golden";

nlohmann::ordered_json ReadGolden(const std::string& name) {
  std::ifstream in(kGoldenDir / name);
  return nlohmann::ordered_json::parse(in, nullptr, false);
}

// Compares a run's end with the figures pinned in golden/`name`, or writes them there under ROLLWAY_REPIN=1.
// `pinned` holds what the run is compared on beside its state (the whole game's save); the file's other
// entries (the run's arguments) are kept as they are.
void ExpectPinned(const std::string& name, const engine::StateHash& state, nlohmann::ordered_json got = {}) {
  got["steps"] = state.steps;
  got["hash"] = state.HashText();
  nlohmann::ordered_json golden = ReadGolden(name);
  if (std::getenv("ROLLWAY_REPIN")) {
    if (golden.is_discarded()) golden = nlohmann::ordered_json::object();
    for (const auto& [key, value] : got.items()) golden[key] = value;
    std::ofstream(kGoldenDir / name) << golden.dump(2) << "\n";
    std::cout << "Re-pinned " << (kGoldenDir / name).string() << ": check `git diff` before committing it\n";
    return;
  }
  ASSERT_TRUE(golden.is_object()) << "golden/" << name << " is missing or not JSON";
  const std::string repin = "\nIf the change of behaviour is meant, re-pin with ROLLWAY_REPIN=1 "
                            "build/rollway_tests_app --gtest_filter='Golden*' and review the git diff.";
  for (const auto& [key, value] : got.items()) {
    if (value.is_object() && golden[key].is_object()) {
      for (const auto& [field, figure] : value.items())
        EXPECT_EQ(figure, golden[key].value(field, nlohmann::ordered_json())) << key << "." << field << repin;
      for (const auto& [field, figure] : golden[key].items())
        EXPECT_TRUE(value.contains(field)) << key << "." << field << " (" << figure << ") is gone" << repin;
    } else {
      EXPECT_EQ(value, golden[key]) << key << repin;
    }
  }
}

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
  // Won: the finish passed at about frame 575, then the ball rolls out on the run-out.
  EXPECT_EQ(GameStateManager::State(), GameState::Finish);
  EXPECT_EQ(Player::picks[PickType::Coin], 12);
  EXPECT_EQ(Player::picks[PickType::Magnet], 1);
  EXPECT_EQ(CheckpointManager::Instance->lastIndex, 0);
  EXPECT_EQ(Player::stash[Resource::Life], 6);
  const Vec3 at = ball->transform().position();
  SCOPED_TRACE(testing::Message() << "the ball ended at " << at.x << ", " << at.y << ", " << at.z);
  ExpectPinned("fixture-track.json", engine::HashState(*world));
}

// The autopilot's whole game, all thirty levels from a fresh save, played as `rollway` plays it with the
// arguments the golden file gives: its end and the save it leaves (every coin, pick-up tally, booster, quest and
// counter of the run, each level's stars and best time, and the balls its stars opened) are exactly the pinned
// ones.
TEST(GoldenRun, TheAutopilotsWholeGameEndsExactlyAsPinned) {
  const nlohmann::ordered_json golden = ReadGolden("autopilot-game.json");
  ASSERT_TRUE(golden.is_object() && golden["arguments"].is_array()) << "golden/autopilot-game.json has no arguments";
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("rollway_golden_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::vector<std::string> args = golden["arguments"].get<std::vector<std::string>>();
  args.insert(args.end(), {"--data-dir", dir.string()});
  const app::ParseResult parsed = app::ParseOptions(args);
  ASSERT_EQ(parsed.error, "");

  Log::SetQuiet(true);
  app::GameLoop loop(parsed.options);
  const bool started = loop.Start();
  while (loop.Frame()) {}
  const int exitCode = loop.Finish();
  Log::SetQuiet(false);
  ASSERT_TRUE(started);
  ASSERT_EQ(exitCode, 0);
  std::ostringstream save;
  ASSERT_EQ(engine::DumpPrefs(dir, save), 0);
  std::filesystem::remove_all(dir);
  ExpectPinned("autopilot-game.json", loop.FinalState(), {{"save", nlohmann::ordered_json::parse(save.str())}});
}

}  // namespace
