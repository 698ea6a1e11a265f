#pragma once
// `rollway check-levels [FILE...]`: checks level files as the game would at start-up.

#include <iosfwd>
#include <string>
#include <vector>

namespace content {

// Checks each file (every level file the game would load when `files` is empty): one line per file, "ok"
// on `out` or the refusal on `err`. Returns the process exit code: 0 when all pass, 1 otherwise.
int CheckLevels(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);

}  // namespace content
