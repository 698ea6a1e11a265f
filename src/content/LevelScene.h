#pragma once
// Builds a whole level scene: the systems, the settings, sound, camera and level managers, the track and the UI.

#include <string>
#include <vector>

class GameSettings;

namespace content {

struct LevelDefinition;

// Builds the scene of `level` inside the scene being loaded; `nextName` names the level a win leads to (none
// after the last); `levelNames` are every level's names by number, the first at 0, for the level map (the
// numbers alone when not given).
void BuildLevelScene(const LevelDefinition& level, const std::string& nextName = {},
                     const std::vector<std::string>& levelNames = {});

// Builds the Daily Run of `date` (YYYYMMDD) on `level`'s track, at the Daily Run's build index, with its third star
// under `parSeconds`.
void BuildDailyScene(const LevelDefinition& level, int date, int parSeconds);

// The game's ball tuning, skies and sky `sky` on a settings holder (every level uses the same feel).
void TuneSettings(GameSettings& settings, int sky);

}  // namespace content
