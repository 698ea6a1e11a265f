// Every include under src/ keeps to the layers: src/ itself, and the check's own verdicts on small fixture
// texts (a bad include is never put into src/ to prove the check bites).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IncludeOrder.h"

namespace {
using include_order::Check;
using include_order::SourceFile;

// Runs the check on the real tree. ROLLWAY_SOURCE_DIR has to be the folder that holds src/.
TEST(IncludeOrder, SourceTreeKeepsToTheLayers) {
  const std::vector<SourceFile> files = include_order::ReadSources(std::string(ROLLWAY_SOURCE_DIR) + "/src");
  // Check finds nothing in an empty list, so without this floor a tree that was barely read would
  // pass.
  ASSERT_GT(files.size(), 100u) << "src/ was not found from " << ROLLWAY_SOURCE_DIR;
  // ADD_FAILURE does not stop the test, so one run lists every violation.
  for (const auto& v : Check(files)) ADD_FAILURE() << v.path << ":" << v.line << ": " << v.include << ": " << v.reason;
}

// Each case is one file checked alone. The names it includes all carry a folder except the
// standard headers, so no neighbour is needed for a verdict.
TEST(IncludeOrder, FlagsIncludesThatPointUpOrOutOfTheGameCode) {
  struct Case {
    const char* why;
    SourceFile file;
    // Only the number is compared here; the wording of a violation is pinned in
    // NamesTheFileLineAndWhy.
    size_t violations;
  };
  // Some cases mix good and bad lines: core/GameState.h passes as core's own, audio (rank 2) is
  // above core (rank 0), so the count is 1. The spaces around # in the SpikeWall case exercise the
  // pattern's tolerance of them. The cases expecting 0 guard against a check that refuses too
  // much.
  const Case cases[] = {
      {"the old sound cycle: core naming the audio folder",
       {"core/GameStateManager.cpp", "#include \"core/GameState.h\"\n#include \"audio/AudioSystem.h\"\n"}, 1},
      {"a hazard naming the boosters above it", {"level/SpikeWall.h", "  #  include \"boosters/Booster.h\"\n"}, 1},
      {"a sub-folder counts as its folder", {"core/stuff/Loader.cpp", "#include \"ui/tabsystem/TabGroup.h\"\n"}, 1},
      {"game code reaching past platform/ into the engine", {"ui/GameUI.cpp", "#include \"engine/World.h\"\n"}, 1},
      {"angle brackets do not hide a folder of src/", {"ui/GameUI.cpp", "#include <engine/World.h>\n"}, 1},
      {"downward, sideways into itself, platform/ and the standard library are fine",
       {"rewards/ShopUI.cpp",
        "#include \"ui/ScreenUI.h\"\n#include \"rewards/ShopItem.h\"\n#include \"platform/Log.h\"\n"
        "#include <vector>\n#include <string_view>\n"},
       0},
      {"the order binds the game folders only", {"content/Scenes.cpp", "#include \"ui/GameUI.h\"\n"}, 0},
  };
  // EXPECT lets the remaining cases run after a failure, and `why` tells which one failed.
  for (const Case& c : cases) EXPECT_EQ(Check({c.file}).size(), c.violations) << c.why;
}

// A case holds a list of files here, because the verdict on a bare name or on an unplaced folder
// depends on what else is in the list.
TEST(IncludeOrder, FlagsClimbingAndOutsideHeadersInEveryFolder) {
  struct Case {
    const char* why;
    std::vector<SourceFile> files;
    // The total over all files of the case.
    size_t violations;
  };
  // Two counts need tracing. The two tools/ files give 1, as a folder without a row is reported
  // once. In the TabGroup case "TabGroup.h" is found as ui/tabsystem/TabGroup.h, while "Tab.h" is
  // not in the list and falls through to the game layer's row, which admits no outside header, so
  // that gives 1 too.
  const Case cases[] = {
      {"a path relative to the file, which no include root sees",
       {{"frontend/PngWriter.cpp", "#include \"../engine/Scheduler.h\"\n"}}, 1},
      {"climbing through a root's link", {{"frontend/Window.cpp", "#include \"frontend/../engine/World.h\"\n"}}, 1},
      {"climbing in angle brackets", {{"app/GameApp.cpp", "#include <../src/engine/World.h>\n"}}, 1},
      {"SQLite outside the engine", {{"level/Ball.cpp", "#include <sqlite3.h>\n"}}, 1},
      {"an outside header in quotes is still outside", {{"level/Ball.cpp", "#include \"sqlite3.h\"\n"}}, 1},
      {"Bullet under its own folder, which the system's folders would find",
       {{"content/Prefabs.cpp", "#include <bullet/btBulletDynamicsCommon.h>\n"}}, 1},
      {"the window's parts outside the window", {{"engine/World.cpp", "#include <SDL2/SDL.h>\n#include <zlib.h>\n"}}, 2},
      {"platform/ is what the game sees, so it names no store",
       {{"platform/Prefs.h", "#include <sqlite3.h>\n#include <unistd.h>\n"}}, 2},
      {"POSIX is the engine's and the app's, not content's", {{"content/LevelLibrary.cpp", "#include <unistd.h>\n"}}, 1},
      {"a folder with no row", {{"tools/Gen.cpp", "#include <vector>\n"}, {"tools/Gen.h", "#pragma once\n"}}, 1},
      {"each part in the layer that wraps it",
       {{"engine/PhysicsBody.h", "#include <btBulletDynamicsCommon.h>\n"},
        {"engine/AudioMixer.cpp", "#include <AL/al.h>\n#include <AL/alc.h>\n"},
        {"engine/Sqlite.cpp", "#include <sqlite3.h>\n#include <fcntl.h>\n"},
        {"frontend/FontAtlas.cpp", "#include <ft2build.h>\n#include FT_FREETYPE_H\n#include <GL/glcorearb.h>\n"},
        {"web/BrowserGame.cpp", "#include <emscripten.h>\n#include <SDL2/SDL.h>\n"},
        {"platform/Json.h", "#include <nlohmann/json.hpp>\n"}},
       0},
      {"a bare name is a neighbour only when the folder has it",
       {{"ui/tabsystem/TabGroup.cpp", "#include \"TabGroup.h\"\n#include \"Tab.h\"\n"},
        {"ui/tabsystem/TabGroup.h", "#pragma once\n"}},
       1},
  };
  for (const Case& c : cases) EXPECT_EQ(Check(c.files).size(), c.violations) << c.why;
}

// Pins the exact text a developer reads on a failure, so rewording a reason in Check means
// changing it here as well.
TEST(IncludeOrder, NamesTheFileLineAndWhy) {
  const auto found = Check({{"profile/Player.h", "#pragma once\n\n#include \"rewards/Quest.h\"\n"},
                            {"level/Ball.cpp", "#include \"level/Ball.h\"\n#include <sqlite3.h>\n"}});
  // Stops the test on a wrong count, since the lines below index both entries.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].path, "profile/Player.h");
  // Lines count from 1 and blank ones are included, so the include after the empty line is on 3.
  EXPECT_EQ(found[0].line, 3);
  EXPECT_EQ(found[0].include, "\"rewards/Quest.h\"");
  EXPECT_EQ(found[0].reason, "profile/ sits below rewards/ and may not include it");
  // Violations come in the order the files were passed; Check does not sort them.
  EXPECT_EQ(found[1].path, "level/Ball.cpp");
  EXPECT_EQ(found[1].line, 2);
  // The brackets stay in `include`, while the reason below uses the bare name.
  EXPECT_EQ(found[1].include, "<sqlite3.h>");
  EXPECT_EQ(found[1].reason,
            "the game layer (level/) may not include sqlite3.h: no outside part it wraps has that header");
}
}  // namespace
