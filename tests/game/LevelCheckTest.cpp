#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/LevelCheck.h"
#include "content/LevelLibrary.h"

namespace {

// Pieces for the fixture tracks, each as a level file writes it. A booster piece is 4 long, its pick-up in
// the middle; a plank 6, a turnstile 4, a checkpoint 4.
const std::string kShield = R"({"type": "booster", "booster": "shield"})";
const std::string kIncrease = R"({"type": "booster", "booster": "increase"})";
const std::string kPlank = R"({"type": "plank"})";
const std::string kTurnstile = R"({"type": "turnstile"})";
const std::string kCheckpoint = R"({"type": "checkpoint"})";
const std::string kFlat = R"({"type": "straight", "length": 4})";
const std::string kGap = R"({"type": "gap"})";
const std::string kRails = R"({"type": "rails"})";

std::string Straight(int length) { return R"({"type": "straight", "length": )" + std::to_string(length) + "}"; }

// A level of the given pieces between a first straight (piece 1, 10 long) and the finish.
std::string Track(const std::vector<std::string>& pieces) {
  std::string list = R"({"type": "straight"})";
  for (const std::string& piece : pieces) list += ", " + piece;
  return R"({"number": 3, "pieces": [)" + list + R"(, {"type": "finish"}]})";
}

struct RespawnCase {
  const char* what;
  std::vector<std::string> pieces;
  // Empty when the level passes.
  std::string message;
};

TEST(LevelCheck, RefusesALevelThatARespawnLeavesWithoutTheBoosterAHazardNeeds) {
  const std::vector<RespawnCase> cases = {
      {"a checkpoint right after the plank its shield serves", {kShield, kFlat, kPlank, kCheckpoint, kGap}, ""},
      // The shape that cost the autopilot hundreds of balls: lost on the rails, back without the shield.
      {"rails after a run of planks, no checkpoint between",
       {kCheckpoint, kShield, kPlank, kFlat, kPlank, kRails, kCheckpoint},
       "t.json: piece 4 (plank): needs a shield that a ball lost on piece 7 (rails) would not find again at "
       "checkpoint 1: put a checkpoint after piece 6"},
      {"a gap after a single plank", {kShield, kPlank, kGap, kCheckpoint},
       "t.json: piece 3 (plank): needs a shield that a ball lost on piece 4 (gap) would not find again at the "
       "start: put a checkpoint after it"},
      {"a plank with no shield at all", {kPlank},
       "t.json: piece 2 (plank): needs a shield that a ball respawned at the start would not find: put one before it"},
      {"the shield left behind the checkpoint", {kShield, kCheckpoint, kPlank},
       "t.json: piece 4 (plank): needs a shield that a ball respawned at checkpoint 1 would not find: put one "
       "between checkpoint 1 and it"},
      {"a turnstile with no booster on its stretch", {kIncrease, kCheckpoint, kTurnstile},
       "t.json: piece 4 (turnstile): needs a shield or an increase that a ball respawned at checkpoint 1 would not "
       "find: put one between checkpoint 1 and it"},
      {"a gap between the shield and its plank", {kShield, kGap, kPlank, kCheckpoint},
       "t.json: piece 4 (plank): needs a shield that a ball lost on piece 3 (gap) would not find again at the "
       "start: move the shield of piece 2 past piece 3"},
      {"a ball lost before taking the shield finds it again", {kGap, kShield, kPlank, kCheckpoint, kRails}, ""},
      // Size pick-ups are laid out again for every new ball, so nothing after them needs a checkpoint.
      {"an increase with rails after its turnstile", {kIncrease, kGap, kTurnstile, kRails}, ""},
      {"the farther increase serves when the nearer shield would not", {kIncrease, kShield, kTurnstile, kRails}, ""},
      {"one shield through a plank and a turnstile", {kShield, kPlank, kTurnstile, kCheckpoint, kGap}, ""},
      // Pick-up at 12, the plank ends at 80.
      {"a shield that runs out before its plank", {kShield, Straight(60), kPlank, kCheckpoint},
       "t.json: piece 4 (plank): needs a shield that still runs there, but the one on piece 2 lies 68 units back "
       "and lasts about 45 at a careful pace: move it closer"},
      // A corner counts as long as the track is wide: pick-up at 12, the turnstile ends at 64.
      {"an increase that runs out round a corner",
       {kIncrease, Straight(30), R"({"type": "turn_left"})", Straight(10), kTurnstile},
       "t.json: piece 6 (turnstile): needs an increase that still runs there, but the one on piece 2 lies 52 units "
       "back and lasts about 45 at a careful pace: move it closer"},
      // A player who misses the second shield dies at its plank and comes back where the first one is gone.
      {"a plank beyond the first shield's reach, served by a shield of its own",
       {kShield, kPlank, Straight(40), kShield, kPlank, kCheckpoint},
       "t.json: piece 3 (plank): needs a shield that a ball lost on piece 6 (plank) would not find again at the "
       "start: put a checkpoint after it"},
      {"ground narrower than the track after the plank",
       {kShield, kPlank, R"({"type": "straight", "width": 3})", kCheckpoint},
       "t.json: piece 3 (plank): needs a shield that a ball lost on piece 4 (straight) would not find again at the "
       "start: put a checkpoint after it"},
      {"only plain ground from the plank to the finish",
       {kShield, kPlank, R"({"type": "turn_right"})", R"({"type": "ramp_up"})", R"({"type": "coins"})",
        R"({"type": "life"})"},
       ""},
  };
  for (const RespawnCase& c : cases) {
    const content::LevelParseResult parsed = content::LevelLibrary::Parse(Track(c.pieces), "t.json");
    ASSERT_TRUE(parsed.level) << c.what << ": " << parsed.error;
    EXPECT_EQ(content::CheckRespawns(*parsed.level, "t.json"), c.message) << c.what;
  }
}

// A respawned ball stands still: the player needs room before the first piece that can lose it. The fixture's
// checkpoint gate stands 2 units into its piece, and the first straight leaves 8.5 from the start.
TEST(LevelCheck, RefusesARespawnPointTooCloseBeforeAHazard) {
  const std::string kWall = R"({"type": "spike_wall"})";
  const std::vector<RespawnCase> cases = {
      {"a checkpoint 3 units before a gap", {kCheckpoint, Straight(1), kGap},
       "t.json: piece 4 (gap): a ball respawned at checkpoint 1 meets it after 3 units: leave 8 or more (put the "
       "checkpoint after it)"},
      {"a checkpoint 12 units before a gap", {kCheckpoint, Straight(10), kGap}, ""},
      {"exactly 8 units is room enough", {kCheckpoint, Straight(6), kRails}, ""},
      {"ground narrower than the track", {kCheckpoint, R"({"type": "narrow"})"},
       "t.json: piece 3 (narrow): a ball respawned at checkpoint 1 meets it after 2 units: leave 8 or more (put the "
       "checkpoint after it)"},
      {"only plain ground and items after the checkpoint",
       {kCheckpoint, R"({"type": "coins"})", R"({"type": "turn_left"})", kShield, kGap},
       ""},
      {"the second checkpoint too close", {kCheckpoint, Straight(10), kWall, kCheckpoint, Straight(2), kPlank},
       "t.json: piece 7 (plank): a ball respawned at checkpoint 2 meets it after 4 units: leave 8 or more (put the "
       "checkpoint after it)"},
  };
  for (const RespawnCase& c : cases) {
    const content::LevelParseResult parsed = content::LevelLibrary::Parse(Track(c.pieces), "t.json");
    ASSERT_TRUE(parsed.level) << c.what << ": " << parsed.error;
    EXPECT_EQ(content::CheckRespawnRoom(*parsed.level, "t.json"), c.message) << c.what;
  }
  // The start: the ball is set down 1.5 units into the first piece.
  const content::LevelParseResult start = content::LevelLibrary::Parse(
      R"({"number": 3, "pieces": [{"type": "straight", "length": 6}, {"type": "jumper"}, {"type": "finish"}]})",
      "t.json");
  ASSERT_TRUE(start.level) << start.error;
  EXPECT_EQ(content::CheckRespawnRoom(*start.level, "t.json"),
            "t.json: piece 2 (jumper): a ball respawned at the start meets it after 4.5 units: leave 8 or more "
            "(lengthen the first straight)");
}

// The game still loads such a level (it can be played, only not always won without a restart); the check
// command is what keeps it from shipping.
TEST(LevelCheck, CheckCommandFailsOnALevelARespawnCannotWin) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("rollway-respawn-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".json");
  std::ofstream(file) << Track({kShield, kPlank, kGap, kCheckpoint});
  std::ostringstream out, err;
  EXPECT_EQ(content::CheckLevels({file.string()}, out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), file.string() +
                           ": piece 3 (plank): needs a shield that a ball lost on piece 4 (gap) would not find again "
                           "at the start: put a checkpoint after it\n");
  EXPECT_TRUE(content::LevelLibrary::ReadFile(file).level);
  std::filesystem::remove(file);
}

}  // namespace
