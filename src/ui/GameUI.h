#pragma once
// The main interface block of a level scene: shows exactly one of the menu, the profile screen and the
// gameplay HUD, switching together with the game state.

#include <vector>

#include "core/GameState.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class GameUI : public Component {
 public:
  enum class PanelType { Menu = 0, Profile = 1, Gameplay = 2 };

  // The panel shown last.
  PanelType panelType = PanelType::Menu;
  // Indexed by PanelType; children of this object.
  std::vector<Ref<GameObject>> panels;

  // Requests Start, then shows the HUD.
  void StartGame();
  // Requests Profile, then shows the profile screen.
  void OpenProfile();
  // Requests Wait, shows the menu, then flushes the store so a background chosen there survives a crash.
  void CloseProfile();
  // Hides every child of this object, then shows the panel of that type (none for an unknown value).
  void ActivePanel(PanelType panel);

  void Start() override;

 private:
  static void RequestState(GameState state);
};
