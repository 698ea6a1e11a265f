// The level map's title: the world most of the rows on show are in, not merely the top row's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/LevelMap.h"

namespace {

TEST(LevelMap, TheTitleNamesTheWorldMostRowsOnShowAreIn) {
  std::vector<LevelMap::World> worlds;
  for (const char* name : {"A", "B", "C"})
    for (int i = 0; i < 5; ++i) worlds.push_back({name, Color::White()});
  struct Case {
    int first, count;
    const char* title;
  } cases[] = {
      {0, 6, "A"},    // levels 1-6: five of A
      {3, 6, "B"},    // levels 4-9: two of A, four of B
      {9, 6, "C"},    // levels 10-15: one of B, five of C
      {2, 6, "B"},    // levels 3-8: three each, the later world
      {12, 6, "C"},   // the window runs past the list
      {20, 6, ""},    // nothing on show
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    EXPECT_EQ(LevelMap::WorldOfRows(worlds, c.first, c.count), c.title);
  }
}

}  // namespace
