#pragma once
// Builds a whole level scene: the systems, the settings, sound, camera and level managers, the track and the UI.

class GameSettings;

namespace content {

struct LevelDefinition;

// Builds the scene of `level` inside the scene being loaded.
void BuildLevelScene(const LevelDefinition& level);

// The game's ball tuning, skies and sky `sky` on a settings holder (every level uses the same feel).
void TuneSettings(GameSettings& settings, int sky);

}  // namespace content
