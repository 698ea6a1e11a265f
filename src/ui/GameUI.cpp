/*
 * Pairs each change of game state with the panel that belongs to it. The state is requested first,
 * and the panel is switched even when there is no state manager to take the request. Every switch
 * goes through ActivePanel.
 */
#include "ui/GameUI.h"

#include "core/GameStateManager.h"
#include "core/GlobalHelpers.h"
#include "platform/Log.h"
#include "profile/Player.h"

void GameUI::RequestState(GameState state) {
  if (GameStateManager* manager = GameStateManager::Instance.Get()) manager->ChangeState(state);
  else Log::Warning("No GameStateManager in this scene: state {0} not requested", state);
}

void GameUI::StartGame() {
  RequestState(GameState::Start);
  ActivePanel(PanelType::Gameplay);
}

void GameUI::OpenProfile() {
  RequestState(GameState::Profile);
  ActivePanel(PanelType::Profile);
}

void GameUI::CloseProfile() {
  RequestState(GameState::Wait);
  ActivePanel(PanelType::Menu);
  Player::Sync();
}

void GameUI::ActivePanel(PanelType panel) {
  panelType = panel;
  GlobalHelpers::DeactiveChildren(transform());
  // A value outside the enum, possible through a cast, stops here with everything hidden.
  if (panel != PanelType::Menu && panel != PanelType::Profile && panel != PanelType::Gameplay) return;
  const auto index = static_cast<size_t>(panel);
  if (index < panels.size() && panels[index]) panels[index]->SetActive(true);
  else Log::Warning("GameUI has no panel {0}", static_cast<int>(panel));
}

void GameUI::Start() {
  // Any state other than Wait opens the HUD.
  ActivePanel(GameStateManager::State() == GameState::Wait ? PanelType::Menu : PanelType::Gameplay);
}
