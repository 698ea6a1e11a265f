#pragma once
// Reading and checking level files. This is the one place that opens them: the game finds a level by its
// number only, never by a path from outside, in <directory of the executable>/data/levels and then in the
// source tree's data/levels.

#include <filesystem>
#include <optional>
#include <vector>
#include <string>
#include <string_view>

#include "content/LevelDefinition.h"

namespace content {

struct LevelParseResult {
  std::optional<LevelDefinition> level;
  // Empty when the level is good; else one line naming the file, the piece's position and the field.
  std::string error;
};

class LevelLibrary {
 public:
  static constexpr int kFirstLevel = 1;
  static constexpr int kLastLevel = 30;

  // Parses level text; `file` only names the source in the message. Unknown fields are errors.
  static LevelParseResult Parse(std::string_view text, const std::string& file);
  // Reads and parses a file (the check-levels command).
  static LevelParseResult ReadFile(const std::filesystem::path& path);
  // The directories searched, in order (those that exist).
  static std::vector<std::filesystem::path> Directories();
  // The file of level `number` ("NN.json") in the first directory that holds one, or empty.
  static std::filesystem::path FileOf(int number, const std::vector<std::filesystem::path>& directories = Directories());
  // Loads level `number` by number; empty result and error when there is none or it is broken.
  static LevelParseResult Load(int number, const std::vector<std::filesystem::path>& directories = Directories());
};

}  // namespace content
