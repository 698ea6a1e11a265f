#pragma once
// The interface of a level scene on the 1080 x 1920 reference canvas, wired to the game's screen components.
// It is made of three roots, all named "Canvas" so every object path starts the same way: the input layer
// (the floating joystick, bottom), the menu / profile / HUD block (middle: the block switches its own
// children, so nothing else may live beside them) and the screens and pop-ups (top).

#include <string>
#include <vector>

#include "ui/LevelMap.h"

class GameObject;

namespace content {

struct LevelUiOptions {
  // The level this scene plays, shown on the HUD.
  int level = 1;
  // The scene plays the Daily Run: its banner says so rather than a level number.
  bool daily = false;
  // The last level of the game: winning it shows the end-of-game pop-up instead of the win panel.
  int lastLevel = 30;
  // The level's name, shown as play begins; empty for none.
  std::string name;
  // The name of the world this level opens, shown over the level's name as play begins; empty for a level
  // inside a world.
  std::string world;
  // The name of the level a win leads to, shown on the win panel; empty when there is none.
  std::string nextName;
  // The level's par time in whole seconds (its third star), 0 for none.
  int par = 0;
  // Every level's name and its world by number, the first at 0, for the level map.
  std::vector<std::string> levelNames;
  std::vector<LevelMap::World> worlds;
  // The settings carry the TUNING tab: the ball's and the camera's pages, for testing the feel of the game.
  bool tuning = false;
};

// Whether the level interfaces built from now on carry the TUNING tab; the command line's --tuning asks for it.
void ShowTuningTab(bool shown);
bool TuningTabShown();

// Builds the three "Canvas" roots and everything under them inside the scene being built; returns the top
// one (screens and pop-ups).
GameObject& BuildLevelUi(const LevelUiOptions& options);

}  // namespace content
