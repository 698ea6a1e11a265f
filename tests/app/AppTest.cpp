// The executable as a player and the later checks run it: a headless run on a data directory, then the
// store and the events read back through `rollway prefs` and `rollway analytics`.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BinaryRun.h"
#include "content/screens/UiPaths.h"
#include "platform/Json.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

namespace paths = content::ui_paths;

// A file that cannot be opened gives an empty string, so the checks on its content fail instead of
// the helper.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// SQL straight against a save, behind the game's back.
void Raw(const fs::path& save, const char* statement) {
  // SQLite hands out a handle even when opening fails, so the close is unconditional.
  sqlite3* db = nullptr;
  sqlite3_open(save.c_str(), &db);
  sqlite3_exec(db, statement, nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

class App : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so the template has to be a writable array, not
    // a pointer to a literal.
    char tmpl[] = "/tmp/rollway-app-XXXXXX";
    dir = mkdtemp(tmpl);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Every run shares the test's directory, so a second call continues from the save the first one
  // left. `extra` goes last on the command line.
  RunResult Play(const std::string& extra = "") {
    return Rollway("--headless --frames 30 --data-dir " + dir.string() + " --log " + (dir / "log.txt").string() +
                   " " + extra);
  }
  // Reads the save through a separate process, so only what the game really stored shows up.
  // EXPECT is used because gtest's ASSERT macros cannot return from a function that gives back a
  // value.
  Json Prefs() {
    RunResult r = Rollway("prefs --data-dir " + dir.string());
    EXPECT_EQ(r.status, 0) << r.out;
    return Json::parse(r.out);
  }
  // The command prints one JSON object a line; the vector keeps the printed order, which the
  // first-run test relies on.
  std::vector<Json> Events() {
    RunResult r = Rollway("analytics --data-dir " + dir.string());
    EXPECT_EQ(r.status, 0) << r.out;
    std::vector<Json> events;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);)
      if (!line.empty()) events.push_back(Json::parse(line));
    return events;
  }

  fs::path dir;
};

}  // namespace

TEST_F(App, FirstRunSetsThePlayerUpFromDefaultsAndTheSecondCountsAnotherStart) {
  RunResult first = Play("--today 2026-12-23");
  ASSERT_EQ(first.status, 0) << first.out;
  Json prefs = Prefs();
  EXPECT_EQ(prefs["starts"], 1);
  EXPECT_EQ(prefs["lifes"], 5);
  EXPECT_EQ(prefs["magnets"], 5);
  EXPECT_EQ(prefs["coins"], 0);
  EXPECT_EQ(prefs["shields"], 0);
  // The store holds the skin list as a string with JSON inside, so it is compared as text, not as
  // an object.
  EXPECT_EQ(prefs["skins"], "{\"Items\":[0]}");
  EXPECT_EQ(prefs["skin"], 0);
  EXPECT_EQ(prefs["back"], 0);
  EXPECT_EQ(prefs["days"], 1);
  // The day is kept as one number, year * 10000 + month * 100 + day: 2026-12-23 becomes 20260000 +
  // 1200 + 23.
  EXPECT_EQ(prefs["last_day"], 20261223);
  std::string log = ReadFile(dir / "log.txt");
  EXPECT_THAT(log, HasSubstr("New player"));
  EXPECT_THAT(log, HasSubstr("Enter № 1"));

  std::vector<Json> events = Events();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0]["kind"], "design");
  // Two separate events whose names differ only in the case of one letter: this one carries no
  // fields, the next one has a value and the play day. Both names are compared exactly.
  EXPECT_EQ(events[0]["event"], "Gameopened");
  EXPECT_FALSE(events[0].contains("fields"));
  EXPECT_EQ(events[1]["event"], "GameOpened");
  EXPECT_EQ(events[1]["value"], 0);
  EXPECT_EQ(events[1]["fields"], Json::parse(R"({"day":1})"));
  EXPECT_EQ(events[0]["session"], events[1]["session"]);
  EXPECT_LT(events[0]["seq"].get<int>(), events[1]["seq"].get<int>());

  // Same day again: another start, no new play day.
  RunResult second = Play("--today 2026-12-23");
  ASSERT_EQ(second.status, 0) << second.out;
  prefs = Prefs();
  EXPECT_EQ(prefs["starts"], 2);
  EXPECT_EQ(prefs["days"], 1);
  EXPECT_THAT(ReadFile(dir / "log.txt"), HasSubstr("Enter № 2"));
  // The next day begins a new play day.
  ASSERT_EQ(Play("--today 2026-12-24").status, 0);
  EXPECT_EQ(Prefs()["days"], 2);
}

TEST_F(App, GarbageSaveIsKeptAsideAndTheGameStartsFresh) {
  {
    // The inner scope closes the stream, so all 4096 bytes are on disk before the game opens the
    // file. The pattern starts 7, 138, 13, which is not an SQLite header.
    std::ofstream garbage(dir / "save.db", std::ios::binary);
    for (int i = 0; i < 4096; ++i) garbage.put(static_cast<char>((i * 131 + 7) % 256));
  }
  RunResult r = Play();
  ASSERT_EQ(r.status, 0) << r.out;
  // The size is compared too: the copy kept aside must be the whole file, not merely one with the
  // right name.
  bool keptAside = false;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().rfind("save.db.broken-", 0) == 0) keptAside = fs::file_size(entry.path()) == 4096;
  EXPECT_TRUE(keptAside);
  EXPECT_THAT(r.out, HasSubstr("[warning]"));
  EXPECT_THAT(r.out, HasSubstr("save.db.broken-"));
  EXPECT_EQ(Prefs()["starts"], 1);
}

// Whatever state the save was left in, the game starts, says what it found, and keeps the player's file.
TEST_F(App, DamagedSavesNeverStopTheGame) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because none of the damaging lambdas captures anything.
    void (*damage)(const fs::path& save);
    const char* message;  // in the log; empty when there is nothing to report
    bool keptAside;
  };
  const Case cases[] = {
      {"garbage", [](const fs::path& save) { std::ofstream(save) << std::string(5000, 'g'); }, "is damaged", true},
      {"cut short", [](const fs::path& save) { fs::resize_file(save, 1000); }, "is damaged", true},
      // An empty file is an empty database to SQLite: nothing in it to keep.
      {"zero length", [](const fs::path& save) { fs::resize_file(save, 0); }, "", false},
      {"a folder in its place",
       [](const fs::path& save) {
         fs::remove(save);
         fs::create_directory(save);
       },
       "is damaged", true},
      {"coins stored as text", [](const fs::path& save) { Raw(save, "UPDATE prefs SET kind = 'text', value = 'many' WHERE key = 'coins'"); },
       "\"coins\" holds text", false},
      {"a value past int range", [](const fs::path& save) { Raw(save, "UPDATE prefs SET value = 1000000000000 WHERE key = 'coins'"); },
       "\"coins\" has an unreadable value", false},
      {"negative counts", [](const fs::path& save) { Raw(save, "UPDATE prefs SET value = -2147483648 WHERE key IN ('coins', 'lifes', 'level')"); },
       "", false},
      {"a dangling link", [](const fs::path& save) {
         // The link points at a file that does not exist. Opening the save through it could create
         // that file, which the check for nowhere.db below rules out.
         fs::remove(save);
         fs::create_symlink(save.parent_path() / "nowhere.db", save);
       },
       "is a symbolic link", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case begins with an empty directory and a healthy save from one normal run; otherwise a
    // file kept aside by an earlier case would be counted for this one.
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_EQ(Play().status, 0);
    c.damage(dir / "save.db");
    const RunResult r = Play();
    EXPECT_EQ(r.status, 0) << r.out;
    if (*c.message) {
      EXPECT_THAT(ReadFile(dir / "log.txt"), HasSubstr(c.message));
    }
    bool keptAside = false;
    for (const auto& entry : fs::directory_iterator(dir))
      keptAside |= entry.path().filename().string().rfind("save.db.broken-", 0) == 0;
    // Checked both ways: a save that is still a readable database, with only bad values in it,
    // must stay in place and not be moved aside.
    EXPECT_EQ(keptAside, c.keptAside);
    EXPECT_FALSE(fs::exists(dir / "nowhere.db"));
    EXPECT_EQ(Rollway("prefs --data-dir " + dir.string()).status, 0);
  }
}

// Each string is a whole command line: missing or malformed values, an impossible date, options
// that do not go together, too few or too many files. Status 2 and the "rollway:" prefix show that
// the arguments were refused, not that a run failed.
TEST_F(App, BadCommandLineExitsWithStatusTwo) {
  for (const char* args : {"--frames", "--bogus", "--today 2026-02-30", "--seconds -1", "prefs --headless",
                           "--ui-dump 1", "--ui-dump x:f.json", "--safe-area 1,2,3", "replay", "replay a.run b.run",
                           "agent --headless", "agent --seed x", "--replay a.run --autoplay"}) {
    RunResult r = Rollway(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_THAT(r.out, HasSubstr("rollway:")) << args;
  }
  EXPECT_EQ(Rollway("--help").status, 0);
}

TEST_F(App, HeadlessUiDumpListsTheMenuAtTheGivenSize) {
  // The number before the colon is the time of the dump, which has to fall within the 30 frames
  // Play runs.
  const fs::path dump = dir / "ui.json";
  RunResult r = Play("--size 960x540 --ui-dump 0.2:" + dump.string());
  ASSERT_EQ(r.status, 0) << r.out;
  const Json widgets = Json::parse(ReadFile(dump));
  // Stays null when no widget has the path, hence the ASSERT before it is dereferenced. It points
  // into `widgets`, which must outlive it.
  const Json* play = nullptr;
  for (const Json& w : widgets)
    if (w["path"] == paths::kPlayButton) play = &w;
  ASSERT_NE(play, nullptr);
  EXPECT_EQ((*play)["kind"], "button");
  // The rectangle is x, y, width, height, so x + width and y + height give the far edges, held
  // inside 960 by 540.
  const Json& rect = (*play)["rect"];
  EXPECT_GT(rect[0].get<double>(), 0);
  EXPECT_LE(rect[0].get<double>() + rect[2].get<double>(), 960);
  EXPECT_LE(rect[1].get<double>() + rect[3].get<double>(), 540);
}

TEST_F(App, HeadlessScreenshotsAreDrawnWithoutAWindowAtTheScreensSize) {
  const fs::path shot = dir / "shot.png";
  RunResult r = Play("--size 200x360 --screenshot 0.3:" + shot.string());
  ASSERT_EQ(r.status, 0) << r.out;
  const std::string png = ReadFile(shot);
  ASSERT_GT(png.size(), 1000u) << ReadFile(dir / "log.txt");
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // PNG numbers are big-endian. Each char goes through uint8_t first, since a signed char of 0x80
  // or more would be sign-extended and spoil the higher bits. The bytes 0, 0, 1, 104 give 256 +
  // 104 = 360.
  const auto u32 = [&](size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(png[at])) << 24 | static_cast<uint8_t>(png[at + 1]) << 16 |
           static_cast<uint8_t>(png[at + 2]) << 8 | static_cast<uint8_t>(png[at + 3]);
  };
  // Eight signature bytes, a four-byte chunk length and the four-byte type IHDR come first, so the
  // width lies at byte 16 and the height at 20.
  EXPECT_EQ(u32(16), 200u);
  EXPECT_EQ(u32(20), 360u);
}

TEST_F(App, SaveFilesAreOwnerOnly) {
  ASSERT_EQ(Play().status, 0);
  auto perms = fs::status(dir / "save.db").permissions();
  // The mask keeps the group and other bits only: mode 0600 leaves none, while 0640 would leave
  // the group's read bit and fail.
  EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

// The tuning pages are for testing the feel of the game: a player's settings do not have them.
TEST_F(App, TheTuningTabComesOnlyWithItsOption) {
  const fs::path script = dir / "tuning.txt";
  // The clicks run in time order: the daily reward is taken first, then the settings are opened,
  // then the tab is pressed. The temporary stream closes at the end of the statement, so the
  // script is complete before either run.
  std::ofstream(script) << ClickAt("0.1", paths::kDailyRewardTakeButton) << ClickAt("0.4", paths::kSettingsButton)
                         << ClickAt("0.7", paths::kSettingsTuningTab) << ClickAt("0.8", paths::kTuningCameraTab);
  // Each on a new save, which greets the player with the daily reward.
  const auto run = [&](const char* save) {
    return "--headless --frames 60 --data-dir " + (dir / save).string() + " --script " + script.string();
  };
  RunResult tuning = Rollway(run("tester") + " --tuning");
  EXPECT_EQ(tuning.status, 0) << tuning.out;
  // The same script without the option: the click on the absent tab must fail the run and name the
  // widget, which shows that the tab is missing and not just hidden from view.
  RunResult player = Rollway(run("player"));
  EXPECT_NE(player.status, 0);
  EXPECT_THAT(player.out, HasSubstr("TuningTab")) << player.out;
}
