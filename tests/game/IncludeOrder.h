#pragma once
// The order of the game's own folders, and the check that src/ keeps to it. A game folder may include
// platform/, itself and the game folders below it: never one above, never engine/, content/, frontend/ or
// app/. Sub-folders (core/stuff/, ui/tabsystem/) count as their folder.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace include_order {

// The game folders from the bottom up; the one table of the order (docs/architecture.md explains it).
inline constexpr std::array<std::string_view, 7> kGameFolders = {"core",     "profile", "audio", "level",
                                                                  "boosters", "ui",      "rewards"};

struct SourceFile {
  // Relative to src/: "level/SpikeWall.cpp".
  std::string path;
  std::string text;
};

struct Violation {
  std::string path;
  int line = 0;
  // The included path as written: "boosters/BoosterEffects.h".
  std::string include;
  // What is wrong, in a sentence naming both folders.
  std::string reason;
};

// Every quoted include of a file under a game folder that breaks the order; files outside the game folders
// are not checked.
std::vector<Violation> Check(const std::vector<SourceFile>& files);

// Every .h and .cpp under `srcDir`, paths relative to it.
std::vector<SourceFile> ReadSources(const std::string& srcDir);

}  // namespace include_order
