#pragma once
// `rollway check-levels [FILE...]`: checks level files as the game would at start-up, and checks that no
// respawn can leave a level unwinnable.

#include <iosfwd>
#include <string>
#include <vector>

#include "content/LevelDefinition.h"

namespace content {

// Checks each file (every level file the game would load when `files` is empty): one line per file, "ok"
// on `out` or the refusal on `err`. Returns the process exit code: 0 when all pass, 1 otherwise.
int CheckLevels(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);

// Whether every plank and turnstile can still be passed by a ball respawned at any checkpoint (the rule is
// written out in docs/levels.md). Empty when it can; else one line naming `file`, the first piece at fault
// and what is missing.
std::string CheckRespawns(const LevelDefinition& level, const std::string& file);

// Whether a ball set down at the start or at a checkpoint has room to react: at least kRespawnRoom units of
// track before the first piece ahead that can lose it. Empty when it has; else one line naming `file`, the
// piece too close and the respawn point.
inline constexpr float kRespawnRoom = 8;
std::string CheckRespawnRoom(const LevelDefinition& level, const std::string& file);

}  // namespace content
