#pragma once
// The pause menu: stops game time while it is open. It leaves the game state alone; every way out of it
// starts time again. Leaving the level asks first, saying what is lost, in place of the menu's own buttons.

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "ui/ScreenUI.h"

class PauseMenu : public ScreenUI {
 public:
  // A child of the menu: the question before leaving, with its own buttons.
  Ref<GameObject> leaveConfirm;

  // Stops time, then shows the menu.
  void Open() override;
  // Starts time, then hides the menu.
  void Close() override;
  // Closes the menu and reloads the level, reporting it as failed.
  void Restart();
  // Shows the question before leaving alone; the game stays paused. A menu built without one leaves at once.
  void AskLeave();
  // Back from the question to the menu.
  void CancelLeave();
  // Reports "LevelExit" and reloads the level into the menu.
  void Exit();
};
