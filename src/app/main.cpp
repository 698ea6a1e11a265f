/*
 * Turns the command line into one action and its exit code. ParseOptions fills an Options value,
 * the switch hands it to the chosen command, and what that command returns becomes the exit
 * status. Play alone leaves the switch and starts the game.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/AgentSession.h"
#include "app/DailyProof.h"
#include "app/GameApp.h"
#include "app/Options.h"
#include "app/ReplayPlayer.h"
#include "content/LevelCheck.h"
#include "content/TrackGenerator.h"
#include "engine/DataDir.h"
#include "engine/StoreDump.h"

int main(int argc, char** argv) {
  // Skips argv[0], the program's own name.
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "rollway: " << parsed.error << "\n(see rollway --help)\n";
    // Bad options exit with 2, which sets them apart from the 1 returned below when no data
    // directory is found.
    return 2;
  }
  const app::Options& o = parsed.options;
  switch (o.command) {
    case app::Command::Help:
      std::cout << app::HelpText();
      return 0;
    case app::Command::HelpMarkdown:
      std::cout << app::OptionsMarkdown();
      return 0;
    case app::Command::Prefs:
    case app::Command::Analytics: {
      auto dir = engine::ResolveDataDir(o.dataDir);
      if (dir.empty()) {
        std::cerr << "rollway: no data directory (set --data-dir, XDG_DATA_HOME or HOME)\n";
        return 1;
      }
      return o.command == app::Command::Prefs ? engine::DumpPrefs(dir, std::cout)
                                              : engine::DumpAnalytics(dir, std::cout);
    }
    case app::Command::CheckLevels:
      return content::CheckLevels(o.levelFiles, std::cout, std::cerr);
    case app::Command::Generate:
      // The seed is read without a test, so it must be set before this command is reached.
      return content::GenerateLevelFile(*o.seed, o.difficulty, o.outFile, std::cout, std::cerr);
    case app::Command::Daily:
      return app::RunDaily(o.today, o.outFile, std::cout, std::cerr);
    case app::Command::Replay:
      return app::RunReplay(o.replayFile, std::cout, std::cerr);
    case app::Command::Agent:
      return app::RunAgent(o, std::cin, std::cout);
    case app::Command::Play:
      break;
  }
  // The parsed options are held by const reference, so the program cache is set on a copy.
  app::Options play = o;
  play.programCache = app::DefaultProgramCache();
  return app::RunGame(play);
}
