#include "level/InputCanvas.h"

#include "core/GameSettings.h"
#include "core/GameStateManager.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"

void InputCanvas::OnEnable() { GameStateManager::OnAfterStateChanged.Add(this, &InputCanvas::CheckState); }

void InputCanvas::OnDisable() { GameStateManager::OnAfterStateChanged.Remove(this, &InputCanvas::CheckState); }

void InputCanvas::Start() {
  GameSettings* gs = GameSettings::Instance.Get();
  if (!gs) {
    Log::Warning("Input panel found no game settings: the ball steers by keyboard only");
    return;
  }
  settings = &gs->joystickSettings;
  settings->joystick = joystick;
}

void InputCanvas::ShowInput(bool show) {
  if (inputPanel) inputPanel->SetActive(show);
  for (const Ref<Image>& image : visual)
    if (image) image->color = Color::Clear();
}

void InputCanvas::CheckState(GameState state) {
  if (state == GameState::Start) ShowInput(true);
  // A thumb still down when the last ball is lost steers nothing more: play goes on with it lifted and put
  // down again.
  if (state == GameState::Fail && joystick) joystick->Release();
}
