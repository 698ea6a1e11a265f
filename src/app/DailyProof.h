#pragma once
// Proving a date's Daily Run before it is offered: the date's seeds are tried in turn (content/DailyTrack.h)
// until one lays a track that the level reader and both respawn checks pass, that the expert autopilot wins, and
// whose newcomers' first tries fall in the weekday's band. Every step is deterministic, so each device finds
// the same seed. `rollway daily` prints it; the game runs that command as a child process to prove a date
// without holding up its own frames.

#include <iosfwd>
#include <optional>
#include <string>

#include "content/DailyTrack.h"
#include "content/LevelDefinition.h"
#include "profile/DailyRecord.h"

namespace app {

// The date's proof, one line per seed tried on `trace` ("try 1: seed S: ..."); none when every seed tried fails.
std::optional<DailyRecord::Proof> ProveDay(int date, std::ostream& trace);
// The track a proof stands for, as the level reader gives it back; none when this build's generator lays one the
// reader refuses (a proof kept by another build).
std::optional<content::LevelDefinition> DailyTrack(const DailyRecord::Proof& proof);
// `rollway daily [--today YYYY-MM-DD] [--out FILE]`: proves the date (today when 0), prints its seed,
// difficulty and the proof's figures, the proof itself as a last line "proof {...}", and writes the track as a
// level file to `out` when given. 0 when a track was proven, 1 otherwise.
int RunDaily(int date, const std::string& out, std::ostream& print, std::ostream& err);

}  // namespace app
