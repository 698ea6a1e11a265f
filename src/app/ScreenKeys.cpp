#include "app/ScreenKeys.h"

#include "core/GameStateManager.h"
#include "engine/World.h"
#include "platform/GameObject.h"
#include "ui/PauseMenu.h"
#include "ui/ScreenUI.h"

namespace app {
namespace {

bool IsOpen(const ScreenUI& screen) {
  for (const Transform* child : screen.transform().children())
    if (child->gameObject().activeSelf()) return true;
  return false;
}

// The open screen made last: screens later in the scene sit on top.
ScreenUI* TopmostOpenScreen() {
  ScreenUI* top = nullptr;
  for (const auto& obj : engine::World::Current().Objects()) {
    if (!obj->activeInHierarchy() || obj->isBeingDestroyed()) continue;
    if (auto* screen = obj->GetComponent<ScreenUI>(); screen && IsOpen(*screen)) top = screen;
  }
  return top;
}

PauseMenu* FindPauseMenu() {
  for (const auto& obj : engine::World::Current().Objects())
    if (auto* menu = obj->GetComponent<PauseMenu>(); menu && obj->activeInHierarchy()) return menu;
  return nullptr;
}

}  // namespace

void PauseForBackground() {
  if (GameStateManager::State() != GameState::Play) return;
  if (PauseMenu* menu = FindPauseMenu(); menu && !IsOpen(*menu)) menu->Open();
}

void HandleEscape() {
  PauseMenu* menu = FindPauseMenu();
  if (GameStateManager::State() == GameState::Play && menu && !IsOpen(*menu) && !TopmostOpenScreen()) {
    menu->Open();
    return;
  }
  if (ScreenUI* screen = TopmostOpenScreen()) screen->Close();
}

}  // namespace app
