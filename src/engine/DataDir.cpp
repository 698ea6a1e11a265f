#include "engine/DataDir.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/Log.h"

namespace engine {
namespace fs = std::filesystem;

fs::path ResolveDataDir(std::string_view overrideDir) {
  if (!overrideDir.empty()) return fs::path(overrideDir);
  // A relative XDG_DATA_HOME is invalid by the XDG rules and would scatter saves by working directory.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && fs::path(xdg).is_absolute()) return fs::path(xdg) / "rollway";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return fs::path(home) / ".local" / "share" / "rollway";
  return {};
}

fs::path ResolveCacheDir() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg != nullptr && fs::path(xdg).is_absolute()) return fs::path(xdg) / "rollway";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return fs::path(home) / ".cache" / "rollway";
  return {};
}

bool CreateDataDir(const fs::path& dir) {
  if (dir.empty()) return false;
  // Each missing level is made owner-only: mkdir, not create_directories, so the mode is ours and not
  // the default's.
  fs::path partial;
  for (const fs::path& part : dir) {
    partial /= part;
    // Some file systems (the browser's) answer EINVAL rather than EEXIST for "/".
    std::error_code exists;
    if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST && !fs::is_directory(partial, exists)) {
      Log::Warning("Cannot create the data directory {0}: {1}", partial.string(), std::strerror(errno));
      return false;
    }
  }
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    Log::Warning("The data directory {0} is not a directory", dir.string());
    return false;
  }
  return true;
}

std::optional<fs::path> PrepareDataDir(std::string_view overrideDir) {
  fs::path dir = ResolveDataDir(overrideDir);
  if (dir.empty()) {
    Log::Warning("No data directory: neither XDG_DATA_HOME nor HOME is set and no --data-dir was given");
    return std::nullopt;
  }
  if (!CreateDataDir(dir)) return std::nullopt;
  return dir;
}

}  // namespace engine
