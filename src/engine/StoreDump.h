#pragma once
// `rollway prefs` and `rollway analytics`: print the stores of a data directory without creating or
// changing anything in it. Both return the process exit code (0, or 1 when a store cannot be read).

#include <filesystem>
#include <ostream>

namespace engine {

// The whole save as one JSON object, keys sorted, integers as numbers and texts as strings; {} when
// there is no save yet.
int DumpPrefs(const std::filesystem::path& dataDir, std::ostream& out);

// One JSON object per event, oldest first; nothing when no event was stored yet.
int DumpAnalytics(const std::filesystem::path& dataDir, std::ostream& out);

}  // namespace engine
