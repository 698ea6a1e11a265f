#pragma once
// Where the save and the analytics events live: the --data-dir option, else $XDG_DATA_HOME/rollway,
// else $HOME/.local/share/rollway.

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The data directory without touching the disk; empty when no override is given and neither
// $XDG_DATA_HOME (absolute) nor $HOME is set.
std::filesystem::path ResolveDataDir(std::string_view overrideDir);

// Where the game keeps what it can build again (the window's linked programs): $XDG_CACHE_HOME/rollway, else
// $HOME/.cache/rollway; empty when neither is set.
std::filesystem::path ResolveCacheDir();

// Creates the directory and its missing parents, owner-only (0700); true when it exists afterwards.
// A failure is logged.
bool CreateDataDir(const std::filesystem::path& dir);

// Resolves and creates the data directory; nothing when there is none to be had (the game then runs
// without saving, which the caller logs once).
std::optional<std::filesystem::path> PrepareDataDir(std::string_view overrideDir);

}  // namespace engine
