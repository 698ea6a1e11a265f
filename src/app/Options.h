#pragma once
// The command line: `rollway [options]` plays, `rollway COMMAND ...` runs one of the other commands. One table in
// Options.cpp holds every command and option; the parser, `--help` and the README's section (`--help-markdown`)
// are all made from it, so an option is added there and nowhere else.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Pilot.h"

namespace app {

enum class Command { Play, Prefs, Analytics, Help, HelpMarkdown, CheckLevels, Replay, Agent, Generate, Daily };

struct Options {
  Command command = Command::Play;
  bool headless = false;
  std::string dataDir;
  // Where the window keeps its linked programs between launches; empty builds them from source every time.
  std::string programCache;
  std::optional<double> seconds;
  std::optional<long> frames;
  int scene = 0;
  std::optional<uint64_t> seed;
  // YYYYMMDD, 0 for the local clock.
  int today = 0;
  std::string logFile;
  std::string audioOut;
  std::string script;
  // check-levels: the files to check; none means every level the game would load.
  std::vector<std::string> levelFiles;
  // generate: how hard the track is (with `seed`) and the file it goes to (daily: the day's track); printed
  // when empty.
  int difficulty = 0;
  std::string outFile;
  // The autopilot plays through input, level after level, as an expert or as one of the newcomers.
  bool autoplay = false;
  // Start straight in the day's Daily Run (waiting for its proof when the save has none for today).
  bool daily = false;
  Pilot pilot = Pilot::Expert;
  // The window: size in pixels, vsync, and pictures to save at given game times.
  int width = 540;
  int height = 960;
  bool vsync = true;
  // The settings carry the TUNING tab.
  bool tuning = false;
  std::vector<std::pair<double, std::string>> screenshots;
  // Interface dumps to write at given game times (with or without the window).
  std::vector<std::pair<double, std::string>> uiDumps;
  // Screen pixels the platform keeps on each edge: left, top, right, bottom.
  std::array<int, 4> safeArea{};
  // `rollway replay FILE`, or `--replay FILE` in the window: the recorded run to play.
  std::string replayFile;
};

struct ParseResult {
  Options options;
  // Empty when the command line is good.
  std::string error;
};

ParseResult ParseOptions(const std::vector<std::string>& args);
// Where a played game keeps its window's programs: the cache directory's programs/ (engine::ResolveCacheDir);
// empty when there is none.
std::string DefaultProgramCache();
// What `--help` prints.
std::string HelpText();
// The README's command-line section, as `--help-markdown` prints it.
std::string OptionsMarkdown();

}  // namespace app
