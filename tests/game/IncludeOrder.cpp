/*
 * Loads a source tree into memory and tests each file's quoted includes against the folder ranks
 * in kGameFolders. Matching is plain text, line by line, with no preprocessing. ReadSources
 * supplies paths relative to its root with forward slashes, and Check needs that form because the
 * first path segment decides the rank. Check itself reads no disk, so it also accepts texts built
 * in memory.
 */
#include "IncludeOrder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

namespace include_order {
namespace {

// "core/stuff/Loader.cpp" gives "core"; a bare "ShopItem.h" gives an empty view. The result points
// into the caller's characters, which must outlive it.
std::string_view FirstFolder(std::string_view path) {
  const size_t slash = path.find('/');
  return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

// The rank is the index in the table: 0 for core, 6 for rewards.
std::optional<size_t> RankOf(std::string_view folder) {
  const auto it = std::find(kGameFolders.begin(), kGameFolders.end(), folder);
  if (it == kGameFolders.end()) return std::nullopt;
  return static_cast<size_t>(it - kGameFolders.begin());
}

}  // namespace

std::vector<Violation> Check(const std::vector<SourceFile>& files) {
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Violation> found;
  for (const SourceFile& file : files) {
    const std::string_view own = FirstFolder(file.path);
    const std::optional<size_t> ownRank = RankOf(own);
    if (!ownRank) continue;
    std::istringstream lines(file.text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
      ++number;
      std::smatch m;
      if (!std::regex_search(line, m, kInclude)) continue;
      // Needs a string of its own, since target below is a view into it.
      const std::string include = m[1];
      const std::string_view target = FirstFolder(include);
      // A bare name is a neighbour in the same folder.
      if (target.empty() || target == own || target == "platform") continue;
      // With level at 3 and boosters at 4, level including boosters is flagged and the reverse
      // passes. A folder without a rank is flagged whatever the includer's rank.
      const std::optional<size_t> targetRank = RankOf(target);
      std::string reason;
      if (!targetRank)
        reason = std::string(own) + "/ is game code and may not include " + std::string(target) + "/";
      else if (*targetRank > *ownRank)
        reason = std::string(own) + "/ sits below " + std::string(target) + "/ and may not include it";
      else
        continue;
      found.push_back({file.path, number, include, reason});
    }
  }
  return found;
}

std::vector<SourceFile> ReadSources(const std::string& srcDir) {
  namespace fs = std::filesystem;
  std::vector<SourceFile> files;
  for (const auto& entry : fs::recursive_directory_iterator(srcDir)) {
    const fs::path& p = entry.path();
    if (!entry.is_regular_file() || (p.extension() != ".h" && p.extension() != ".cpp")) continue;
    std::ifstream in(p);
    std::ostringstream text;
    text << in.rdbuf();
    // generic_string writes forward slashes on every platform, as FirstFolder expects.
    files.push_back({fs::relative(p, srcDir).generic_string(), text.str()});
  }
  // Directory iteration has no specified order; sorting keeps reports the same from run to run.
  std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
  return files;
}

}  // namespace include_order
