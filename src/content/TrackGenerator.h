#pragma once
// Tracks laid by rule instead of by hand: the same seed and difficulty give the same track on every platform,
// laid from the piece kinds under the rules the shipped levels keep (docs/levels.md names them for designers).

#include <cstdint>
#include <iosfwd>
#include <string>

#include "content/LevelDefinition.h"
#include "content/LevelFileText.h"

namespace content {

inline constexpr int kEasiestTrack = 1;
inline constexpr int kHardestTrack = 10;

// A whole level from `seed` at `difficulty` (kEasiestTrack to kHardestTrack; a value outside is taken as the
// nearer end): 1 plays like the first levels of the game, 10 like its late twenties. The track passes the
// level library's reader and both respawn checks of content/LevelCheck.h. Its number is the shipped level it
// plays like, so the level file it makes can take that place.
LevelDefinition GenerateTrack(uint64_t seed, int difficulty);

// `rollway generate`: writes the track's level file to `out`, or prints it when `out` is empty. Returns the
// process exit code: 1, with a line on `err`, when the file cannot be written (a file already there is then
// left as it was).
int GenerateLevelFile(uint64_t seed, int difficulty, const std::string& out, std::ostream& print, std::ostream& err);

// The shipped level a difficulty plays like.
int CampaignLevelOf(int difficulty);

}  // namespace content
