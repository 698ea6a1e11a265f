#include "app/ScreenKeys.h"

#include "core/GameStateManager.h"
#include "engine/World.h"
#include "platform/GameObject.h"
#include "rewards/ChestUI.h"
#include "ui/LevelEndUI.h"
#include "ui/PauseMenu.h"
#include "ui/PopUpsUI.h"
#include "ui/ScreenUI.h"

namespace app {
namespace {

bool IsOpen(const ScreenUI& screen) {
  for (const Transform* child : screen.transform().children())
    if (child->gameObject().activeSelf()) return true;
  return false;
}

// Closing one of these would leave the level neither lost nor won: the state stays Fail or Finish with
// nothing on screen to go on from, and the pause menu no longer opens.
bool EndsTheLevel(const ScreenUI& screen) {
  if (dynamic_cast<const LevelEndUI*>(&screen) || dynamic_cast<const ChestUI*>(&screen)) return true;
  const auto* popUps = dynamic_cast<const PopUpsUI*>(&screen);
  return popUps && popUps->endGame && popUps->endGame->activeSelf();
}

// The open screen made last: screens later in the scene sit on top.
ScreenUI* TopmostOpenScreen() {
  ScreenUI* top = nullptr;
  for (const auto& obj : engine::World::InScope().Objects()) {
    if (!obj->activeInHierarchy() || obj->isBeingDestroyed()) continue;
    if (auto* screen = obj->GetComponent<ScreenUI>(); screen && IsOpen(*screen)) top = screen;
  }
  return top;
}

PauseMenu* FindPauseMenu() {
  for (const auto& obj : engine::World::InScope().Objects())
    if (auto* menu = obj->GetComponent<PauseMenu>(); menu && obj->activeInHierarchy()) return menu;
  return nullptr;
}

}  // namespace

void PauseForBackground() {
  if (GameStateManager::State() != GameState::Play) return;
  if (PauseMenu* menu = FindPauseMenu(); menu && !IsOpen(*menu)) menu->Open();
}

void HandleEscape() {
  if (ScreenUI* top = TopmostOpenScreen()) {
    // Esc goes to the screen on top alone: one that ends the level stays, and so does all under it.
    if (!EndsTheLevel(*top)) top->Close();
    return;
  }
  if (GameStateManager::State() != GameState::Play) return;
  if (PauseMenu* menu = FindPauseMenu()) menu->Open();
}

}  // namespace app
