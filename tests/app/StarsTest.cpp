// Stars, best times and the level map end to end: the autopilot's first three wins as `rollway prefs` shows
// them, then level 1 played again from the map, raced by the ghost of its best run, paid as a win and leaving
// the level reached where it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BinaryRun.h"
#include "content/screens/Catalogues.h"
#include "content/screens/UiPaths.h"
#include "platform/Json.h"

namespace fs = std::filesystem;
namespace paths = content::ui_paths;
using ::testing::HasSubstr;

namespace {

class Stars : public ::testing::Test {
 protected:
  void SetUp() override { dir = fs::temp_directory_path() / ("rollway_stars_" + std::to_string(::getpid())); }
  void TearDown() override { fs::remove_all(dir); }

  RunResult Game(const std::string& args) const {
    return RunCommand(std::string(ROLLWAY_BINARY) + " --headless --seed 7 --today 2026-12-23 --data-dir " +
                      dir.string() + " " + args);
  }
  Json Save() const { return Json::parse(Rollway("prefs --data-dir " + dir.string()).out); }
  // The widgets of a --ui-dump file by path.
  Json Dumped(const std::string& file) const {
    Json byPath = Json::object();
    std::ifstream in(dir / file);
    for (std::string line; std::getline(in, line);) {
      while (!line.empty() && (line.back() == ',' || line.back() == ']')) line.pop_back();
      if (!line.empty() && line.front() == '[') line.erase(0, 1);
      if (line.empty()) continue;
      const Json w = Json::parse(line);
      byPath[w["path"].get<std::string>()] = w;
    }
    return byPath;
  }
  fs::path dir;
};

TEST_F(Stars, ThreeWinsAreKeptAndLevelOnePlayedAgainFromTheMapRacesItsGhostAndPays) {
  // The third win is committed at 164 s and level 4's first checkpoint comes at 171 s: the game ends between,
  // so no run in progress waits over the menu at the next start.
  ASSERT_EQ(Game("--autoplay --seconds 166").status, 0);
  const Json won = Save();
  ASSERT_EQ(won["level"], 4) << won.dump();
  ASSERT_FALSE(won.contains("run")) << won.dump();
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    const std::string nn = "0" + std::to_string(level);
    // The expert loses no ball and beats every par.
    EXPECT_EQ(won["stars_" + nn], 3);
    const int best = won["best_" + nn];
    EXPECT_GT(best, 30000);
    EXPECT_LE(best, content::catalogues::ParSeconds(level) * 1000);
  }
  EXPECT_FALSE(won.contains("stars_04"));

  // From the menu: the map, scrolled to the top, then its first row; the stick held forward wins level 1.
  std::ofstream(dir / "map.txt") << "at 0.5 click " << paths::kLevelsButton << "\n"
                                 << "at 1.0 click " << paths::kLevelMapUpButton << "\n"
                                 << "at 1.5 click " << paths::kLevelMapRow0 << "\n"
                                 << "at 2.5 key down UpArrow\n"
                                 << "at 40 click " << paths::kNextButton << "\n";
  std::string dumps = "--ui-dump 1.2:" + (dir / "map.json").string();
  for (int s = 4; s <= 30; s += 2)
    dumps += " --ui-dump " + std::to_string(s) + ":" + (dir / ("play" + std::to_string(s) + ".json")).string();
  const RunResult replay = Game("--script " + (dir / "map.txt").string() + " --seconds 43 " + dumps);
  ASSERT_EQ(replay.status, 0) << replay.out;
  EXPECT_THAT(replay.out, HasSubstr("Level 1 played from the map"));

  const Json map = Dumped("map.json");
  const std::string rows = "Canvas/LevelMap/Panel/Rows/";
  EXPECT_EQ(map[rows + "Row0/Number"]["text"], "1");
  EXPECT_EQ(map[rows + "Row0/Best"]["text"].get<std::string>().rfind("Best ", 0), 0u) << map[rows + "Row0/Best"];
  EXPECT_EQ(map[rows + "Row3/Best"]["text"], "Play next");
  EXPECT_EQ(map[rows + "Row4/Best"]["text"], "Locked");
  EXPECT_TRUE(map.contains(rows + "Row4/Lock"));

  // Held forward all the way, this run is ahead of the autopilot's best at a checkpoint.
  bool ahead = false;
  for (int s = 4; s <= 30; s += 2) {
    const Json shown = Dumped("play" + std::to_string(s) + ".json");
    const std::string split = "Canvas/Gameplay/GhostSplit";
    if (shown.contains(split) && shown[split]["text"].get<std::string>().starts_with("-")) ahead = true;
  }
  EXPECT_TRUE(ahead) << "no split ahead of the ghost was shown";

  const Json after = Save();
  EXPECT_EQ(after["level"], 4) << "playing level 1 again took the level reached back";
  EXPECT_GT(after["coins"].get<int>(), won["coins"].get<int>()) << "the replay's win was not paid";
  EXPECT_LT(after["best_01"].get<int>(), won["best_01"].get<int>());
  EXPECT_EQ(after["stars_01"], 3);
}

}  // namespace
