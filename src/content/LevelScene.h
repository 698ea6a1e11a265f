#pragma once
// Builds a whole level scene: the systems, the settings, sound, camera and level managers, the track and the UI.

#include <string>

class GameSettings;

namespace content {

struct LevelDefinition;

// Builds the scene of `level` inside the scene being loaded; `nextName` names the level a win leads to (none
// after the last).
void BuildLevelScene(const LevelDefinition& level, const std::string& nextName = {});

// The game's ball tuning, skies and sky `sky` on a settings holder (every level uses the same feel).
void TuneSettings(GameSettings& settings, int sky);

}  // namespace content
