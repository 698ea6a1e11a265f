// A run ended from outside mid-level (the process killed, as a phone's system does) goes on at the next start
// from its last checkpoint with the lives it had there, and its level start is not counted twice; starting over
// instead drops the kept run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BinaryRun.h"
#include "content/screens/UiPaths.h"
#include "platform/Json.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class RunInProgress : public ::testing::Test {
 protected:
  void SetUp() override { dir = fs::temp_directory_path() / ("rollway_run_" + std::to_string(::getpid())); }
  void TearDown() override { fs::remove_all(dir); }

  std::string Game(const std::string& args) const {
    return std::string(ROLLWAY_BINARY) + " --headless --seed 7 --today 2026-12-23 --data-dir " + dir.string() + " " +
           args;
  }
  Json Save() const { return Json::parse(Rollway("prefs --data-dir " + dir.string()).out); }
  // The progression starts the analytics hold for `level`.
  int Starts(int level) const {
    const std::string events = Rollway("analytics --data-dir " + dir.string()).out;
    const std::string mark = "\"status\":\"start\",\"name\":\"" + std::to_string(level) + "\"";
    int n = 0;
    for (size_t at = events.find(mark); at != std::string::npos; at = events.find(mark, at + 1)) ++n;
    return n;
  }
  // Plays under the autopilot and kills the game with SIGKILL as soon as its save keeps a run.
  Json KillMidRun() const {
    const std::string script = Game("--autoplay --seconds 4000") + " >/dev/null 2>&1 & pid=$!; for i in $(seq 2000); do " +
                               ROLLWAY_BINARY + " prefs --data-dir " + dir.string() +
                               " 2>/dev/null | grep -q '\"run\"' && break; sleep 0.01; done; kill -9 $pid; wait $pid";
    RunCommand("sh -c \"" + Escape(script) + "\"");
    return Save();
  }
  static std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
      if (c == '"' || c == '$' || c == '\\') out += '\\';
      out += c;
    }
    return out;
  }
  fs::path dir;
};

TEST_F(RunInProgress, AKilledGameGoesOnFromItsLastCheckpointWithItsLives) {
  const Json killed = KillMidRun();
  ASSERT_TRUE(killed.contains("run")) << killed.dump();
  const Json run = Json::parse(killed["run"].get<std::string>());
  const int level = run["level"], checkpoint = run["checkpoint"].get<int>() + 1, lives = run["lives"];
  const int startsBefore = Starts(level);

  const RunResult again = RunCommand(Game("--autoplay --seconds 3"));
  const std::string where = "level " + std::to_string(level) + ", checkpoint " + std::to_string(checkpoint);
  EXPECT_THAT(again.out, HasSubstr("Run in progress: " + where));
  EXPECT_THAT(again.out, HasSubstr("Continue level " + std::to_string(level) + " from checkpoint " +
                                   std::to_string(checkpoint)));
  EXPECT_EQ(Save()["lifes"], lives);
  EXPECT_EQ(Starts(level), startsBefore) << "the continued run's start was counted again";
}

TEST_F(RunInProgress, StartingOverDropsTheKeptRunAndPlaysTheLevelFromTheStart) {
  ASSERT_EQ(RunCommand(Game("--autoplay --seconds 30")).status, 0);
  ASSERT_TRUE(Save().contains("run"));
  std::ofstream(dir / "over.txt") << ClickAt("0.5", content::ui_paths::kStartOverButton);
  const RunResult over = RunCommand(Game("--script " + (dir / "over.txt").string() + " --seconds 2"));
  EXPECT_THAT(over.out, HasSubstr("Run in progress: level 1"));
  EXPECT_THAT(over.out, Not(HasSubstr("Continue level")));
  EXPECT_FALSE(Save().contains("run"));
  EXPECT_EQ(Starts(1), 2);
}

}  // namespace
