// The whole game run headless from a fresh save by the autopilot wins every shipped level in order, ends at the
// end-of-game pop-up, and the save agrees with what it logged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "content/LevelLibrary.h"

namespace {

// Runs a command and gives back its exit code.
int Shell(const std::string& command) { return std::system(command.c_str()); }

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(AutopilotRun, WinsEveryShippedLevelInOrderFromAFreshSaveToTheEndOfTheGame) {
  // Every level the game would load, from the first up to the first gap.
  int shipped = 0;
  while (shipped < content::LevelLibrary::kLastLevel && content::LevelLibrary::Load(shipped + 1).level) ++shipped;
  ASSERT_GT(shipped, 0);
  std::vector<int> expected(static_cast<size_t>(shipped));
  std::iota(expected.begin(), expected.end(), 1);

  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("rollway_autopilot_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "data");
  const std::string binary = ROLLWAY_BINARY;
  const std::string log = (dir / "run.log").string();
  ASSERT_EQ(Shell(binary + " --headless --autoplay --seconds 4000 --seed 7 --today 2026-12-23 --data-dir " +
                (dir / "data").string() + " --log " + log + " > /dev/null 2>&1"),
            0);
  const std::string text = ReadAll(log);

  const std::regex line(R"(Autopilot level (\d+): won in (\d+) s, coins (-?\d+), lives lost (\d+))");
  std::vector<int> levels;
  long coins = 0;
  for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it) {
    levels.push_back(std::stoi((*it)[1]));
    coins += std::stol((*it)[3]);
  }
  // A level that cannot be won says which, where (the piece nearest the lost ball) and why in the autopilot's
  // own lines.
  std::string said;
  std::istringstream lines(text);
  for (std::string l; std::getline(lines, l);)
    if (l.find("Autopilot") != std::string::npos && l.find(": won in ") == std::string::npos) said += l + "\n";
  EXPECT_EQ(levels, expected) << said;
  if (shipped == content::LevelLibrary::kLastLevel) {
    EXPECT_NE(text.find("[info] Autopilot: the game is over"), std::string::npos) << said;
  }

  const std::string prefsFile = (dir / "prefs.json").string();
  ASSERT_EQ(Shell(binary + " prefs --data-dir " + (dir / "data").string() + " > " + prefsFile), 0);
  const nlohmann::json prefs = nlohmann::json::parse(ReadAll(prefsFile), nullptr, false);
  ASSERT_FALSE(prefs.is_discarded());
  EXPECT_EQ(prefs.value("level", 0), std::min(shipped + 1, content::LevelLibrary::kLastLevel));
  EXPECT_EQ(prefs.value("coins", -1), coins);
  std::filesystem::remove_all(dir);
}
