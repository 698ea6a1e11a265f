#pragma once
// The pause menu: stops game time while it is open. It leaves the game state alone; every way out of it
// starts time again.

#include "ui/ScreenUI.h"

class PauseMenu : public ScreenUI {
 public:
  // Stops time, then shows the menu.
  void Open() override;
  // Starts time, then hides the menu.
  void Close() override;
  // Closes the menu and reloads the level, reporting it as failed.
  void Restart();
  // Reports "LevelExit" and reloads the level into the menu.
  void Exit();
};
