#include "content/LevelCheck.h"

#include <ostream>

#include "content/LevelLibrary.h"

namespace content {

int CheckLevels(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
  std::vector<std::filesystem::path> paths(files.begin(), files.end());
  if (paths.empty()) {
    for (int n = LevelLibrary::kFirstLevel; n <= LevelLibrary::kLastLevel; ++n)
      if (auto path = LevelLibrary::FileOf(n); !path.empty()) paths.push_back(path);
    if (paths.empty()) {
      err << "no level files found\n";
      return 1;
    }
  }
  int failed = 0;
  for (const auto& path : paths) {
    LevelParseResult result = LevelLibrary::ReadFile(path);
    if (result.level) {
      out << path.string() << ": ok (level " << result.level->number << ", " << result.level->pieces.size()
          << " pieces)\n";
    } else {
      err << result.error << "\n";
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}

}  // namespace content
