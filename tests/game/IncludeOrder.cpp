/*
 * Judges include lines from their text alone: no compiler runs, and an included file need not
 * exist. ReadSources loads a tree into memory, and Check takes the whole list at once because a
 * bare quoted name is accepted only when a sibling with that path is in the list. For each include
 * Check asks in a fixed order whether it climbs, names a folder of src/, names a neighbour, is a
 * standard header, or is admitted by the row of the including file's layer; the first answer
 * settles it.
 */
#include "IncludeOrder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace include_order {
namespace {

// With no slash the result is empty, which Check reads as a bare name.
std::string_view FirstFolder(std::string_view path) {
  const size_t slash = path.find('/');
  return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

// Cuts at the last slash, so "ui/tabsystem/TabGroup.cpp" gives "ui/tabsystem" and neighbours are
// sought in that exact sub-folder, not in ui/.
std::string_view FolderOf(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

// The rank is the index in kGameFolders: core is 0, rewards is 6. An empty result means the folder
// is outside the game, which rank 0 must not be confused with.
std::optional<size_t> RankOf(std::string_view folder) {
  const auto it = std::find(kGameFolders.begin(), kGameFolders.end(), folder);
  if (it == kGameFolders.end()) return std::nullopt;
  return static_cast<size_t>(it - kGameFolders.begin());
}

// Null means the folder has no row. Check relies on this both to place a file and to tell a folder
// of src/ from an outside one such as AL/.
const LayerHeaders* RowOf(std::string_view folder) {
  for (const LayerHeaders& row : kOutsideHeaders)
    if (std::find(row.folders.begin(), row.folders.end(), folder) != row.folders.end()) return &row;
  return nullptr;
}

bool Climbs(std::string_view name) {
  // Compares whole segments, so dots inside a longer name do not count. The last segment ends at
  // the name's size, which puts `at` past it and ends the loop.
  for (size_t at = 0; at <= name.size();) {
    const size_t slash = std::min(name.find('/', at), name.size());
    if (name.substr(at, slash - at) == "..") return true;
    at = slash + 1;
  }
  return false;
}

bool Admits(const LayerHeaders& row, std::string_view header) {
  return std::any_of(row.headers.begin(), row.headers.end(), [&](std::string_view allowed) {
    return allowed.ends_with('/') ? header.starts_with(allowed) : header == allowed;
  });
}

// The C++ standard library's headers are bare lower-case names (<vector>, <string_view>); the C library's,
// POSIX's and every outside part's have a suffix or a folder.
bool IsStandard(std::string_view header) {
  // all_of holds for an empty range, hence the separate test.
  return !header.empty() &&
         std::all_of(header.begin(), header.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; });
}

// A game folder's include of another folder of src/: only platform/, itself and the folders below it.
std::optional<std::string> OrderBreak(std::string_view own, std::string_view target) {
  const std::optional<size_t> ownRank = RankOf(own);
  if (!ownRank || target == own || target == "platform") return std::nullopt;
  const std::optional<size_t> targetRank = RankOf(target);
  if (!targetRank) return std::string(own) + "/ is game code and may not include " + std::string(target) + "/";
  // Equal ranks cannot reach this line, since a folder's own name returned earlier. Example:
  // profile (1) including rewards (6) breaks the order.
  if (*targetRank > *ownRank)
    return std::string(own) + "/ sits below " + std::string(target) + "/ and may not include it";
  return std::nullopt;
}

}  // namespace

std::vector<Violation> Check(const std::vector<SourceFile>& files) {
  // Quoted, angled, or a macro naming the header.
  static const std::regex kInclude(R"re(^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>|([A-Za-z_]\w*)))re");
  std::set<std::string_view> paths;
  for (const SourceFile& file : files) paths.insert(file.path);
  std::set<std::string_view> unplaced;
  std::vector<Violation> found;
  for (const SourceFile& file : files) {
    const std::string_view own = FirstFolder(file.path);
    const LayerHeaders* row = RowOf(own);
    if (!row) {
      if (unplaced.insert(own).second)
        found.push_back({file.path, 0, "", "src/" + std::string(own) + "/ is in no layer's row of outside headers"});
      continue;
    }
    std::istringstream lines(file.text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
      ++number;
      std::smatch m;
      if (!std::regex_search(line, m, kInclude)) continue;
      const bool quoted = m[1].matched, angled = m[2].matched;
      const std::string name = m[quoted ? 1 : angled ? 2 : 3];
      const std::string written = quoted ? '"' + name + '"' : angled ? '<' + name + '>' : name;
      const auto flag = [&](std::string reason) { found.push_back({file.path, number, written, std::move(reason)}); };
      // Must come before the folder test: "frontend/../engine/World.h" starts with frontend/ and
      // would pass there as an include of its own folder.
      if (Climbs(name)) {
        flag("climbs with ../; name the header from src/ (\"engine/Scheduler.h\") and let the layer's root decide");
        continue;
      }
      const std::string_view target = FirstFolder(name);
      // Settles quoted and angled names alike, so brackets cannot move a folder of src/ among the
      // outside headers.
      if (!target.empty() && RowOf(target)) {
        if (auto reason = OrderBreak(own, target)) flag(*reason);
        continue;
      }
      const std::string neighbour = std::string(FolderOf(file.path)) + "/" + name;
      if (quoted && target.empty() && paths.count(neighbour)) continue;
      if (angled && IsStandard(name)) continue;
      if (!Admits(*row, name))
        flag("the " + std::string(row->layer) + " layer (" + std::string(own) + "/) may not include " + name +
             ": no outside part it wraps has that header");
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
    // Generic form puts '/' between folders on every platform, which the path splitting above
    // depends on.
    files.push_back({fs::relative(p, srcDir).generic_string(), text.str()});
  }
  // Directory iteration has no set order; sorting keeps the reports in the same order from run to
  // run.
  std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
  return files;
}

}  // namespace include_order
