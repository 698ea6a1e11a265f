// The game folders keep to their order: src/ itself, and the check's own verdicts on small fixture texts
// (a bad include is never put into src/ to prove the check bites).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IncludeOrder.h"

namespace {
using include_order::Check;
using include_order::SourceFile;

// Each violation is added as a separate failure, so one run lists them all instead of stopping at
// the first.
TEST(IncludeOrder, SourceTreeKeepsTheGameFoldersInOrder) {
  const std::vector<SourceFile> files = include_order::ReadSources(std::string(ROLLWAY_SOURCE_DIR) + "/src");
  // A nearly empty list would let the check pass having looked at almost nothing, so the test
  // stops here.
  ASSERT_GT(files.size(), 100u) << "src/ was not found from " << ROLLWAY_SOURCE_DIR;
  for (const auto& v : Check(files)) ADD_FAILURE() << v.path << ":" << v.line << ": " << v.include << ": " << v.reason;
}

TEST(IncludeOrder, FlagsIncludesThatPointUpOrOutOfTheGameCode) {
  struct Case {
    const char* why;
    SourceFile file;
    size_t violations;
  };
  // The first text has two includes but one violation: core naming itself passes, while audio
  // (rank 2) lies above core (rank 0). The spike wall's spaces around the # must not hide the
  // include. In the shop text, ui (5) is below rewards (6), and <vector> never matches because the
  // pattern wants a quote.
  const Case cases[] = {
      {"the old sound cycle: core naming the audio folder",
       {"core/GameStateManager.cpp", "#include \"core/GameState.h\"\n#include \"audio/AudioSystem.h\"\n"}, 1},
      {"a hazard naming the boosters above it", {"level/SpikeWall.h", "  #  include \"boosters/Booster.h\"\n"}, 1},
      {"a sub-folder counts as its folder", {"core/stuff/Loader.cpp", "#include \"ui/tabsystem/TabGroup.h\"\n"}, 1},
      {"game code reaching past platform/ into the engine", {"ui/GameUI.cpp", "#include \"engine/World.h\"\n"}, 1},
      {"downward, sideways into itself, platform/ and system headers are fine",
       {"rewards/ShopUI.cpp",
        "#include \"ui/ScreenUI.h\"\n#include \"rewards/ShopItem.h\"\n#include \"platform/Log.h\"\n"
        "#include <vector>\n#include \"ShopItem.h\"\n"},
       0},
      {"files outside the game folders are someone else's rule", {"content/Scenes.cpp", "#include \"ui/GameUI.h\"\n"}, 0},
  };
  // Each file is checked alone, so a count belongs to one case, and EXPECT lets the later cases
  // run after a failure.
  for (const Case& c : cases) EXPECT_EQ(Check({c.file}).size(), c.violations) << c.why;
}

TEST(IncludeOrder, NamesTheFileLineAndBothFolders) {
  const auto found = Check({{"profile/Player.h", "#pragma once\n\n#include \"rewards/Quest.h\"\n"}});
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].path, "profile/Player.h");
  EXPECT_EQ(found[0].line, 3);
  EXPECT_EQ(found[0].include, "rewards/Quest.h");
  EXPECT_EQ(found[0].reason, "profile/ sits below rewards/ and may not include it");
}
}  // namespace
