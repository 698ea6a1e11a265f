/*
 * Checks how level files are read, refused, generated and put into the scene list. Text goes
 * through LevelLibrary::Parse directly for the rules on fields and pieces, while the tests on disk
 * write files to a directory of their own and go through ReadFile, the check and generate commands
 * or RegisterLevels. Error messages are mostly compared whole, so a change of wording, of a limit
 * or of the list of piece types has to be made here too. The last test runs the check over the
 * levels in the source tree.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "ScopedWorld.h"
#include "app/Options.h"
#include "app/SceneList.h"
#include "content/LevelCheck.h"
#include "content/LevelLibrary.h"
#include "content/Palette.h"
#include "content/TrackGenerator.h"
#include "engine/World.h"
#include "platform/Log.h"

namespace {

using content::LevelLibrary;
using content::PieceKind;

// A good level with one hole, `%`, where each case puts its own text.
std::string Level(const std::string& hole, const std::string& pieces = R"({"type": "straight"}, %, {"type": "finish"})") {
  // The default list puts the hole second, between a straight and the finish, which is why most
  // messages below speak of piece 2. Only the first `%` is replaced, and a list of the caller's
  // own must contain one, or replace throws.
  std::string list = pieces;
  list.replace(list.find('%'), 1, hole);
  return R"({"number": 3, "world": 2, "pieces": [)" + list + "]}";
}

// Spells out the path of the deeply nested case. The file's object is level 1, `options` level 2,
// and 30 arrays reach level 32; the next array is one too deep, and its place is trackWidth
// followed by 30 times "[0]".
std::string Repeat(const std::string& part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

// `what` only labels a failure; `message` is the whole error expected for `text`.
struct BrokenCase {
  const char* what;
  std::string text;
  std::string message;
};

// Parse gets the text and the name to use in messages, so no file called t.json is needed.
TEST(LevelFile, RefusesBrokenFilesNamingFilePieceAndField) {
  // Each text should have one fault, or the expected message depends on which is found first. Some
  // numbers can be worked out: the first text is 13 bytes long, so the reader fails at byte 14,
  // just past its end. A ramp of height 3 over length 4 passes the limit of 2. A wall 4 wide in
  // the middle of a track of 6 leaves 1 on each side, less than the 1.5 to roll past. Two gaps in
  // the hole are pieces 2 and 3, and the second is the one named.
  const std::vector<BrokenCase> cases = {
      {"not JSON at all", "{\"number\": 3,", "t.json: not JSON (syntax error at byte 14)"},
      {"not an object", "[1, 2]", "t.json: must hold a JSON object"},
      {"no number", R"({"pieces": []})", "t.json: field 'number': is missing"},
      {"number beyond the last level", R"({"number": 31, "pieces": []})",
       "t.json: field 'number': must be a whole number from 1 to 30, got 31"},
      {"number as text", R"({"number": "3", "pieces": []})",
       "t.json: field 'number': must be a whole number from 1 to 30, got \"3\""},
      {"world the game does not have", R"({"number": 3, "world": 7, "pieces": []})",
       "t.json: field 'world': must be a whole number from 1 to 6, got 7"},
      {"a sky of its own, from before the worlds", R"({"number": 3, "sky": 1, "pieces": []})",
       "t.json: field 'sky': is given by the level's world now: name a \"world\" from 1 to 6 instead, or leave it "
       "to the level's number"},
      {"unknown top-level field", R"({"number": 3, "speed": 2, "pieces": [{"type": "finish"}]})",
       "t.json: field 'speed': is not a known field here"},
      {"no pieces", R"({"number": 3})", "t.json: field 'pieces': is missing"},
      {"pieces not a list", R"({"number": 3, "pieces": {}})",
       "t.json: field 'pieces': must be a list of pieces, got {}"},
      {"empty track", R"({"number": 3, "pieces": []})", "t.json: field 'pieces': needs at least a finish"},
      {"unknown option", R"({"number": 3, "options": {"hard": true}, "pieces": []})",
       "t.json: field 'options.hard': is not a known field here"},
      {"kerbs not a flag", R"({"number": 3, "options": {"kerbs": "yes"}, "pieces": []})",
       "t.json: field 'options.kerbs': must be true or false, got \"yes\""},
      {"chest on a level that is not a fifth", R"({"number": 3, "options": {"chest": true}, "pieces": []})",
       "t.json: field 'options.chest': the chest comes after every fifth level, so it must be false here"},
      {"piece without a type", Level(R"({"length": 4})"), "t.json: piece 2: field 'type': is missing"},
      {"unknown piece type", Level(R"({"type": "loop"})"),
       "t.json: piece 2: field 'type': must be one of straight, ramp_up, ramp_down, turn_left, turn_right, rails, "
       "gap, narrow, spike_wall, plank, turnstile, jumper, coins, booster, life, checkpoint, finish, got \"loop\""},
      {"misspelt field", Level(R"({"type": "straight", "lenght": 4})"),
       "t.json: piece 2 (straight): field 'lenght': is not a known field here"},
      {"field of another piece kind", Level(R"({"type": "gap", "height": 1})"),
       "t.json: piece 2 (gap): field 'height': is not a known field here"},
      {"length as text", Level(R"({"type": "straight", "length": "long"})"),
       "t.json: piece 2 (straight): field 'length': must be a number from 1 to 60, got \"long\""},
      {"gap too wide to hop", Level(R"({"type": "gap", "length": 5})"),
       "t.json: piece 2 (gap): field 'length': must be a number from 0.5 to 3, got 5"},
      {"ramp too steep", Level(R"({"type": "ramp_up", "length": 4, "height": 3})"),
       "t.json: piece 2 (ramp_up): field 'height': is too steep: at most 2 over a length of 4"},
      {"narrow wider than the track", Level(R"({"type": "narrow", "width": 8})"),
       "t.json: piece 2 (narrow): field 'width': must be a number from 1.5 to 6, got 8"},
      {"wall that blocks the whole track", Level(R"({"type": "spike_wall", "width": 4})"),
       "t.json: piece 2 (spike_wall): field 'width': leaves no lane of 1.5 to roll past the wall"},
      {"moving wall that slides off the track",
       Level(R"({"type": "spike_wall", "width": 2, "offset": 1, "moving": true, "travel": 2})"),
       "t.json: piece 2 (spike_wall): field 'offset': puts it off the track (1 on a track 6 wide)"},
      {"travel on a standing wall", Level(R"({"type": "spike_wall", "travel": 2})"),
       "t.json: piece 2 (spike_wall): field 'travel': is not a known field here"},
      {"coin pattern unknown", Level(R"({"type": "coins", "pattern": "circle"})"),
       "t.json: piece 2 (coins): field 'pattern': must be one of line, zigzag, arc, got \"circle\""},
      {"no coins", Level(R"({"type": "coins", "count": 0})"),
       "t.json: piece 2 (coins): field 'count': must be a whole number from 1 to 30, got 0"},
      {"booster that is not a booster", Level(R"({"type": "booster", "booster": "coin"})"),
       "t.json: piece 2 (booster): field 'booster': must be one of increase, decrease, magnet, shield, got \"coin\""},
      {"life off the track", Level(R"({"type": "life", "offset": 2.8})"),
       "t.json: piece 2 (life): field 'offset': puts it off the track (2.8 on a track 6 wide)"},
      {"piece not an object", Level("7"), "t.json: piece 2: must be an object, got 7"},
      {"track starting on a ramp", Level(R"({"type": "ramp_up"})", R"(%, {"type": "finish"})"),
       "t.json: piece 1 (ramp_up): the track must start with a straight"},
      {"two gaps in a row", Level(R"({"type": "gap"}, {"type": "gap"})"),
       "t.json: piece 3 (gap): a gap must land on something solid"},
      {"finish before the end", Level(R"({"type": "finish"})"),
       "t.json: piece 2 (finish): the finish must be the last piece"},
      {"no finish at the end", Level(R"({"type": "coins"})", R"({"type": "straight"}, %)"),
       "t.json: piece 2 (coins): the last piece must be the finish"},
      // Numbers no reader can hold are refused where they stand, not thrown out of the reader.
      {"length past double range", Level(R"({"type": "straight", "length": 1e309})"),
       "t.json: piece 2: field 'length': holds a number out of range (1e309)"},
      {"length past float range", Level(R"({"type": "straight", "length": -1e300})"),
       "t.json: piece 2 (straight): field 'length': must be a number from 1 to 60, got -1e+300"},
      {"count past every integer type", Level(R"({"type": "coins", "count": 18446744073709551615})"),
       "t.json: piece 2 (coins): field 'count': must be a whole number from 1 to 30, got 18446744073709551615"},
      {"option nested without end", R"({"number": 3, "options": {"trackWidth": )" + std::string(70000, '[') + "}",
       "t.json: field 'options.trackWidth" + Repeat("[0]", 30) + "': nests deeper than 32 levels"},
      {"a file past a megabyte", R"({"number": 3, "name": ")" + std::string(1024 * 1024, 'a') + R"(", "pieces": []})",
       "t.json: is larger than 1048576 bytes"},
  };
  for (const BrokenCase& c : cases) {
    const content::LevelParseResult result = LevelLibrary::Parse(c.text, "t.json");
    // A refused file must give no level at all, not a partly filled one beside the error.
    EXPECT_FALSE(result.level) << c.what;
    EXPECT_EQ(result.error, c.message) << c.what;
  }
}

TEST(LevelFile, FillsDefaultsFromTheLevelOptions) {
  // The track width of 8 is the only size the file gives, so other sizes in the checks below are
  // filled in by the reader. The wall is 4 wide by default: at offset -2 it covers -4 to 0, up
  // against the edge, and leaves the other half of the track open.
  const auto result = LevelLibrary::Parse(
      R"({"number": 5, "options": {"trackWidth": 8},
          "pieces": [{"type": "straight"}, {"type": "narrow"}, {"type": "spike_wall", "offset": -2},
                     {"type": "coins", "count": 3, "pattern": "zigzag"}, {"type": "booster"}, {"type": "finish"}]})",
      "t.json");
  // Stops with the reader's message, since the next line uses the level.
  ASSERT_TRUE(result.level) << result.error;
  const content::LevelDefinition& level = *result.level;
  // Nothing in the file asks for a chest: level 5 has one because it is a fifth level. The name
  // comes from the number in the same way.
  EXPECT_TRUE(level.options.chest);
  EXPECT_FALSE(level.options.kerbs);
  EXPECT_EQ(level.name, "Level 5");
  // Asserted rather than expected, because the checks below index up to piece 5.
  ASSERT_EQ(level.pieces.size(), 6u);
  // A straight takes the full track width from the options, 8 here, while its length falls back to
  // 10.
  EXPECT_FLOAT_EQ(level.pieces[0].width, 8);
  EXPECT_FLOAT_EQ(level.pieces[0].length, 10);
  EXPECT_FLOAT_EQ(level.pieces[1].width, 4);
  EXPECT_FLOAT_EQ(level.pieces[2].width, 4);
  EXPECT_FALSE(level.pieces[2].moving);
  EXPECT_EQ(level.pieces[3].pattern, content::CoinPattern::Zigzag);
  // A booster piece that doesn't say which one it is becomes a magnet.
  EXPECT_EQ(level.pieces[4].booster, PickType::Magnet);
  EXPECT_EQ(level.pieces[5].kind, PieceKind::Finish);
}

// A level is in the world its number falls in, five levels a world, unless its file names another.
TEST(LevelFile, TakesTheWorldOfItsNumberUnlessItNamesOne) {
  // The numbers sit on the borders between worlds: 5 is the last level of world 1 and 6 the first
  // of world 2, while 26 and 30 open and close world 6. Level 2 would be in world 1, so the last
  // case shows the file's own choice winning.
  const struct {
    const char* fields;
    int world;
  } cases[] = {{R"("number": 1)", 1},  {R"("number": 5)", 1},  {R"("number": 6)", 2},
               {R"("number": 26)", 6}, {R"("number": 30)", 6}, {R"("number": 2, "world": 5)", 5}};
  for (const auto& c : cases) {
    // A straight and a finish are enough for a track that is accepted, so only the fields of the
    // case can decide the result.
    const auto result = LevelLibrary::Parse(
        std::string("{") + c.fields + R"(, "pieces": [{"type": "straight"}, {"type": "finish"}]})", "t.json");
    ASSERT_TRUE(result.level) << result.error;
    EXPECT_EQ(result.level->world, c.world) << c.fields;
  }
}

// Gives each test a directory of its own under the system's temporary one, made before the test
// and removed with all it holds afterwards, also when the test fails.
class LevelFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("rollway-levels-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Write(const std::string& name, const std::string& text) {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the path is returned. A file of the same name is replaced.
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  }
  std::filesystem::path dir;
};

TEST_F(LevelFileOnDisk, FileNamedByNumberMustHoldThatLevel) {
  // Level always writes number 3, so the name 04 contradicts it. Names without a number, such as
  // good.json in a later test, are not held to this rule.
  const std::string path = Write("04.json", Level(R"({"type": "coins"})"));
  const auto result = LevelLibrary::ReadFile(path);
  EXPECT_FALSE(result.level);
  EXPECT_EQ(result.error, path + ": field 'number': is 3 but the file name says 4");
  EXPECT_EQ(LevelLibrary::ReadFile(dir / "missing.json").error, (dir / "missing.json").string() + ": cannot be read");
}

// A device reads without end and a pipe waits for a writer: neither is ever read as a level.
TEST_F(LevelFileOnDisk, OnlyRegularFilesOfAtMostAMegabyteAreRead) {
  EXPECT_EQ(LevelLibrary::ReadFile("/dev/zero").error, "/dev/zero: is not a regular file");
  const std::string fifo = (dir / "03.json").string();
  // The pipe is named 03.json to agree with the level number used here, and nothing ever writes to
  // it. A reader that opened it in the usual blocking way would hang the test rather than fail it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(LevelLibrary::ReadFile(fifo).error, fifo + ": is not a regular file");
  // Spaces before a JSON value are allowed and the level after them is a good one, so its size is
  // the only reason to refuse this file.
  const std::string big = Write("big.json", std::string(3 * 1024 * 1024, ' ') + Level(R"({"type": "coins"})"));
  EXPECT_EQ(LevelLibrary::ReadFile(big).error, big + ": is larger than 1048576 bytes");
}

TEST_F(LevelFileOnDisk, CheckCommandReportsEachFileAndFailsOnAnyBrokenOne) {
  const std::string good = Write("good.json", Level(R"({"type": "coins"})"));
  const std::string bad = Write("bad.json", Level(R"({"type": "coins", "count": -1})"));
  std::ostringstream out, err;
  // One broken file is enough for a result of 1, yet the good one is still reported. Good files go
  // to the first stream and errors to the second; the 3 pieces are the straight, the coins and the
  // finish.
  EXPECT_EQ(content::CheckLevels({good, bad}, out, err), 1);
  EXPECT_EQ(out.str(), good + ": ok (level 3, 3 pieces)\n");
  EXPECT_EQ(err.str(), bad + ": piece 2 (coins): field 'count': must be a whole number from 1 to 30, got -1\n");

  // The same command as the player types it, without the program's name in front. Options of the
  // game itself, such as --headless, are refused after this command word.
  const auto parsed = app::ParseOptions({"check-levels", good, bad});
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.command, app::Command::CheckLevels);
  EXPECT_EQ(parsed.options.levelFiles, (std::vector<std::string>{good, bad}));
  EXPECT_EQ(app::ParseOptions({"check-levels", "--headless"}).error, "unknown option for check-levels: --headless");
}

TEST_F(LevelFileOnDisk, GenerateCommandWritesATrackTheCheckPassesAndNeverHalfAFile) {
  const std::string out = (dir / "09.json").string();
  std::ostringstream print, err;
  // Seed 7, difficulty 3. With a file to write to, nothing may be printed, which the next line
  // checks.
  ASSERT_EQ(content::GenerateLevelFile(7, 3, out, print, err), 0) << err.str();
  EXPECT_EQ(print.str(), "");
  std::ostringstream checked, refused;
  EXPECT_EQ(content::CheckLevels({out}, checked, refused), 0) << refused.str();
  // The same seed and difficulty once more, this time into `print`. The comparison below then
  // proves two things: the track depends on nothing else that changed between the calls, and file
  // and printed text agree byte for byte.
  EXPECT_EQ(content::GenerateLevelFile(7, 3, "", print, err), 0);
  // Opened as binary so that no line ending is translated before the comparison.
  std::ifstream written(out, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), print.str());

  // A directory in the way: the message names it, and what stood there is still there.
  std::filesystem::create_directory(dir / "taken");
  // The target can't be replaced by a file, so the command must fail with 1. The checks that
  // follow make sure that the directory survives and that no taken.part is left beside it.
  EXPECT_EQ(content::GenerateLevelFile(7, 3, (dir / "taken").string(), print, err), 1);
  EXPECT_NE(err.str().find((dir / "taken").string() + ": cannot be written"), std::string::npos) << err.str();
  EXPECT_TRUE(std::filesystem::is_directory(dir / "taken"));
  EXPECT_FALSE(std::filesystem::exists(dir / "taken.part"));

  const auto parsed = app::ParseOptions({"generate", "--seed", "7", "--difficulty", "3", "--out", out});
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.command, app::Command::Generate);
  EXPECT_EQ(parsed.options.seed, uint64_t{7});
  EXPECT_EQ(parsed.options.difficulty, 3);
  EXPECT_EQ(parsed.options.outFile, out);
  // Each entry pairs the arguments with the exact error: a missing option, a difficulty of 11 just
  // above the top of 10, a seed below 0, an option without its value, and one that belongs to the
  // game.
  const std::vector<std::pair<std::vector<std::string>, std::string>> refusals = {
      {{"generate", "--seed", "7"}, "generate needs --seed N and --difficulty D"},
      {{"generate", "--seed", "7", "--difficulty", "11"}, "--difficulty needs a whole number from 1 to 10"},
      {{"generate", "--seed", "-1", "--difficulty", "2"}, "--seed needs a whole number >= 0"},
      {{"generate", "--seed", "7", "--difficulty"}, "--difficulty needs a value"},
      {{"generate", "--headless"}, "unknown option for generate: --headless"},
  };
  for (const auto& [args, error] : refusals) EXPECT_EQ(app::ParseOptions(args).error, error) << args.back();
}

// A refused file leaves its build index a gap; the levels around it still load.
TEST_F(LevelFileOnDisk, SceneListLeavesBrokenLevelsOut) {
  // Levels 1 and 3 are copies of the shipped files, so this test also needs those two to be valid.
  const std::filesystem::path shipped = std::filesystem::path(ROLLWAY_SOURCE_DATA_DIR) / "levels";
  std::filesystem::copy_file(shipped / "01.json", dir / "01.json");
  std::filesystem::copy_file(shipped / "03.json", dir / "03.json");
  // The finish is misspelt, so level 2 fails on its second piece while its number still agrees
  // with the file name.
  const std::string broken = Write("02.json", R"({"number": 2, "pieces": [{"type": "straight"}, {"type": "finsh"}]})");
  std::vector<std::string> warnings;
  Log::SetQuiet(true);
  // Catches the warnings while the log is quiet. The sink holds a reference to the local list, so
  // it has to be taken off before the test returns.
  Log::SetSink([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Warning) warnings.emplace_back(line);
  });
  {
    ScopedWorld world;
    // The menu takes index 0 before the levels are registered, so that each level's index equals
    // its number.
    world.AddScene({"MainMenu", [] {}});
    app::RegisterLevels(world, {dir});
    // The menu and three levels: the refused one still counts, or level 3 would slide down to
    // index 2.
    ASSERT_EQ(world.SceneCount(), 4);
    EXPECT_EQ(world.Scenes()[1].name, "Level1");
    // The gap is a scene with nothing to build it. Asking for it is turned down, and the request
    // for level 3 after it still goes through.
    EXPECT_FALSE(world.Scenes()[2].build);
    EXPECT_EQ(world.Scenes()[3].name, "Level3");
    EXPECT_FALSE(world.RequestLoad(2));
    EXPECT_TRUE(world.RequestLoad(3));
  }
  Log::SetSink(nullptr);
  Log::SetQuiet(false);
  // Keeps front() on the next line from being called on an empty list when no warning came.
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings.front(), "Level 2 left out: " + broken + ": piece 2: field 'type': must be one of straight, ramp_up, "
            "ramp_down, turn_left, turn_right, rails, gap, narrow, spike_wall, plank, turnstile, jumper, coins, "
            "booster, life, checkpoint, finish, got \"finsh\"");
}

// Run by CI with the other tests: a level file that the game would refuse never ships.
TEST(LevelFile, EveryShippedLevelPassesTheCheck) {
  const std::filesystem::path levels = std::filesystem::path(ROLLWAY_SOURCE_DATA_DIR) / "levels";
  std::vector<std::string> files;
  // The directory is listed in no particular order, which does no harm: the check takes the files
  // one by one and the numbers are gathered in a set.
  for (const auto& entry : std::filesystem::directory_iterator(levels)) files.push_back(entry.path().string());
  std::ostringstream out, err;
  EXPECT_EQ(content::CheckLevels(files, out, err), 0) << err.str();
  std::set<int> numbers;
  for (const std::string& file : files)
    if (auto result = LevelLibrary::ReadFile(file); result.level) numbers.insert(result.level->number);
  // The check alone would also pass if a file had gone missing, so levels 1 to 5 are asked for by
  // number. Later levels are checked when they are there, but not required here.
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(numbers.count(n)) << "level " << n << " is missing";
}

}  // namespace
