/*
 * Holds app::ParseOptions to its contract: a list of words goes in, and either filled options or
 * one exact error text comes out. The first test checks values and defaults for a played game, the
 * second the commands with their own options and operands, the third the refusals. The last two of
 * these walk tables of cases and name the failing command line through a scoped trace. A final
 * test compares the README with the text that app::OptionsMarkdown generates, so a change to that
 * text needs the README updated too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"

namespace {

using app::Command;
using app::ParseOptions;
using Args = std::vector<std::string>;

// The command line as a shell would show it, for a failing case's trace.
std::string Line(const Args& args) {
  std::string line = "rollway";
  // Quotes around each word keep an empty one visible: {"--data-dir", ""} gives rollway
  // '--data-dir' ''.
  for (const std::string& a : args) line += " '" + a + "'";
  return line;
}

TEST(Options, EveryOptionOfAPlayedGameReadsItsValue) {
  // --frames and --replay are left out because they clash with --seconds and with --autoplay and
  // --script; they are parsed on their own further down. The seed is the largest 64-bit unsigned
  // value, and one more is refused in the table of bad lines.
  const auto parsed = ParseOptions({"--headless", "--data-dir", "d", "--seconds", "2.5", "--scene", "3", "--seed",
                                    "18446744073709551615", "--today", "2028-02-29", "--log", "l.txt", "--audio-out",
                                    "a.wav", "--script", "s.txt", "--autoplay", "--pilot", "thumb", "--size", "390x844",
                                    "--safe-area", "1,2,3,4", "--no-vsync", "--tuning", "--screenshot", "1:a.png",
                                    "--screenshot", "2.5:b.png", "--ui-dump", "3:u.json"});
  // An assertion that ends the test, since the options mean nothing once there is an error.
  ASSERT_EQ(parsed.error, "");
  const app::Options& o = parsed.options;
  EXPECT_EQ(o.command, Command::Play);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.dataDir, "d");
  // 2.5 has an exact binary form, so comparing for equality is sound here.
  EXPECT_EQ(o.seconds, 2.5);
  EXPECT_FALSE(o.frames);
  EXPECT_EQ(o.scene, 3);
  EXPECT_EQ(o.seed, 18446744073709551615u);
  // The date is packed as year * 10000 + month * 100 + day: 20280000 + 200 + 29. 2028 is a leap
  // year, so February 29 is accepted, while the same day of 2027 is refused below.
  EXPECT_EQ(o.today, 20280229);
  EXPECT_EQ(o.logFile, "l.txt");
  EXPECT_EQ(o.audioOut, "a.wav");
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.pilot, app::Pilot::Thumb);
  EXPECT_EQ(o.width, 390);
  EXPECT_EQ(o.height, 844);
  // Four different numbers, so two swapped sides would show.
  EXPECT_EQ(o.safeArea, (std::array<int, 4>{1, 2, 3, 4}));
  EXPECT_FALSE(o.vsync);
  EXPECT_TRUE(o.tuning);
  using Timed = std::vector<std::pair<double, std::string>>;
  EXPECT_EQ(o.screenshots, (Timed{{1, "a.png"}, {2.5, "b.png"}})) << "repeated, each kept in order";
  EXPECT_EQ(o.uiDumps, (Timed{{3, "u.json"}}));

  // An empty list is a valid command line: it plays the game with the defaults.
  const app::Options plain = ParseOptions({}).options;
  EXPECT_EQ(plain.command, Command::Play);
  EXPECT_FALSE(plain.headless || plain.autoplay || plain.tuning || plain.seconds || plain.frames || plain.seed);
  EXPECT_EQ(plain.pilot, app::Pilot::Expert);
  EXPECT_EQ(plain.width, 540);
  EXPECT_EQ(plain.height, 960);
  EXPECT_TRUE(plain.vsync);

  EXPECT_EQ(ParseOptions({"--frames", "10"}).options.frames, 10);
  EXPECT_EQ(ParseOptions({"--replay", "r.run"}).options.replayFile, "r.run");
  // A value is the next word, whatever it looks like.
  EXPECT_EQ(ParseOptions({"--log", "--headless"}).options.logFile, "--headless");
}

TEST(Options, CommandsTakeTheirOwnOptionsAndOperands) {
  // The expected files are compared with levelFiles, and an empty dataDir means that none was
  // given.
  struct Case {
    Args args;
    Command command;
    std::string dataDir;
    std::vector<std::string> files;
  };
  // The help rows show that --help or -h wins over a command or option before it, and that replay
  // then no longer needs its recording.
  const Case cases[] = {
      {{"prefs", "--data-dir", "d"}, Command::Prefs, "d", {}},
      {{"analytics"}, Command::Analytics, "", {}},
      {{"agent", "--data-dir", "d", "--seed", "3", "--today", "2026-01-02"}, Command::Agent, "d", {}},
      {{"check-levels"}, Command::CheckLevels, "", {}},
      {{"check-levels", "a.json", "b.json"}, Command::CheckLevels, "", {"a.json", "b.json"}},
      {{"replay", "r.run"}, Command::Replay, "", {}},
      {{"--help"}, Command::Help, "", {}},
      {{"-h"}, Command::Help, "", {}},
      {{"--headless", "--help"}, Command::Help, "", {}},
      {{"prefs", "--help"}, Command::Help, "", {}},
      {{"agent", "-h"}, Command::Help, "", {}},
      {{"check-levels", "--help"}, Command::Help, "", {}},
      {{"replay", "--help"}, Command::Help, "", {}},
      {{"--help-markdown"}, Command::HelpMarkdown, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Line(c.args));
    const auto parsed = ParseOptions(c.args);
    // Ends the whole test at the first row that fails to parse, so later rows are not tried.
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.command, c.command);
    EXPECT_EQ(parsed.options.dataDir, c.dataDir);
    EXPECT_EQ(parsed.options.levelFiles, c.files);
  }
  // The table has no column for seed and date, so they are checked here.
  const app::Options agent = ParseOptions({"agent", "--seed", "3", "--today", "2026-01-02"}).options;
  EXPECT_EQ(agent.seed, 3u);
  EXPECT_EQ(agent.today, 20260102);
  // The operand lands in the same field that --replay fills, not in levelFiles, which the replay
  // row above expects to be empty.
  EXPECT_EQ(ParseOptions({"replay", "r.run"}).options.replayFile, "r.run");
}

TEST(Options, EachBadCommandLineSaysWhatIsWrong) {
  struct Case {
    Args args;
    std::string error;
  };
  // Errors are compared whole, so rewording a message means changing its rows. A row should break
  // just one rule: 'pro' comes with --autoplay, because --pilot without it is an error of its own.
  const Case cases[] = {
      // A missing value, for an option of each kind of value.
      {{"--frames"}, "--frames needs a value"},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--pilot"}, "--pilot needs a value"},
      {{"--headless", "--screenshot"}, "--screenshot needs a value"},
      {{"agent", "--today"}, "--today needs a value"},
      // Values that are not what the option takes.
      {{"--data-dir", ""}, "--data-dir needs a directory"},
      {{"--seconds", "x"}, "--seconds needs a number >= 0"},
      {{"--seconds", "-1"}, "--seconds needs a number >= 0"},
      {{"--seconds", "inf"}, "--seconds needs a number >= 0"},
      {{"--seconds", "1s"}, "--seconds needs a number >= 0"},
      {{"--frames", "1.5"}, "--frames needs a whole number >= 0"},
      {{"--frames", "-3"}, "--frames needs a whole number >= 0"},
      {{"--scene", "-1"}, "--scene needs a build index >= 0"},
      {{"--scene", "99999999999"}, "--scene needs a build index >= 0"},
      {{"--seed", "-1"}, "--seed needs a whole number >= 0"},
      {{"--seed", "18446744073709551616"}, "--seed needs a whole number >= 0"},
      {{"agent", "--seed", "x"}, "--seed needs a whole number >= 0"},
      {{"--today", "2026-02-30"}, "--today needs a date as YYYY-MM-DD, got '2026-02-30'"},
      {{"--today", "2027-02-29"}, "--today needs a date as YYYY-MM-DD, got '2027-02-29'"},
      {{"--today", "26-12-23"}, "--today needs a date as YYYY-MM-DD, got '26-12-23'"},
      {{"--size", "10"}, "--size needs WxH in pixels, got '10'"},
      {{"--safe-area", "1,2,3"}, "--safe-area needs LEFT,TOP,RIGHT,BOTTOM in pixels, got '1,2,3'"},
      {{"--screenshot", "x:f.png"}, "--screenshot needs SECONDS:FILE.png, got 'x:f.png'"},
      {{"--ui-dump", "1"}, "--ui-dump needs SECONDS:FILE, got '1'"},
      {{"--replay", ""}, "--replay needs a recording file"},
      {{"--autoplay", "--pilot", "pro"}, "--pilot needs expert, newcomer or thumb, got 'pro'"},
      // Options that do not go together.
      {{"--pilot", "thumb"}, "--pilot needs --autoplay"},
      {{"--seconds", "1", "--frames", "2"}, "give --seconds or --frames, not both"},
      {{"--replay", "a.run", "--autoplay"}, "--replay plays the recorded input: it takes no --autoplay or --script"},
      {{"--replay", "a.run", "--script", "s.txt"},
       "--replay plays the recorded input: it takes no --autoplay or --script"},
      // Words no option or command takes.
      {{"--bogus"}, "unknown option: --bogus"},
      {{"stray"}, "unknown option: stray"},
      {{"--help", "--bogus"}, "unknown option: --bogus"},
      {{"prefs", "--headless"}, "unknown option for prefs: --headless"},
      {{"analytics", "--seed", "1"}, "unknown option for analytics: --seed"},
      {{"agent", "--headless"}, "unknown option for agent: --headless"},
      {{"agent", "stray"}, "unknown option for agent: stray"},
      {{"check-levels", "--headless"}, "unknown option for check-levels: --headless"},
      {{"replay", "--seed", "1"}, "unknown option for replay: --seed"},
      {{"prefs", "--help-markdown"}, "unknown option for prefs: --help-markdown"},
      {{"replay"}, "replay needs one recording file"},
      {{"replay", "a.run", "b.run"}, "replay needs one recording file"},
      {{"replay", ""}, "replay needs one recording file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Line(c.args));
    // Carries on after a mismatch, so one run reports each failing row.
    EXPECT_EQ(ParseOptions(c.args).error, c.error);
  }
}

// The README's command-line section is the one the game prints; `scripts/readme-options` brings it along.
TEST(Options, TheReadmeShowsTheCommandLineTheGameTakes) {
  std::ifstream file(std::string(ROLLWAY_SOURCE_DIR) + "/README.md");
  std::stringstream readme;
  // If the README cannot be opened the text stays empty, and the marker checks below fail.
  readme << file.rdbuf();
  const std::string text = readme.str();
  // The newlines belong to the markers, so the blank line after the first one and the line break
  // before the second stay out of the comparison.
  const std::string begin = "<!-- command line: begin -->\n\n", end = "\n<!-- command line: end -->";
  const size_t from = text.find(begin), to = text.find(end);
  // Both markers must be found before the cut below, whose arithmetic would wrap around on npos.
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  // Takes what lies strictly between the markers. The first is 30 characters long, so with from =
  // 100 and to = 500 the cut starts at 130 and is 370 long.
  EXPECT_EQ(text.substr(from + begin.size(), to - from - begin.size()), app::OptionsMarkdown())
      << "run scripts/readme-options";
}

}  // namespace
