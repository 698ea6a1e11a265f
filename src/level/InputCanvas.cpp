/*
 * Ties the joystick panel to the game state: the Start state applies the player's options and
 * opens the panel, the Fail state lets go of a held stick. The options are read again at each
 * opening, so a change made during play shows at the next Start state.
 */
#include "level/InputCanvas.h"

#include "core/GameSettings.h"
#include "core/GameStateManager.h"
#include "platform/Log.h"
#include "platform/widgets/Image.h"
#include "core/PlayerOptions.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/RectTransform.h"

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
  if (show) ApplyPlayerChoice();
  if (inputPanel) inputPanel->SetActive(show);
  for (const Ref<Image>& image : visual)
    if (image) image->color = Color::Clear();
}

void InputCanvas::ApplyPlayerChoice() {
  Joystick* stick = joystick.Get();
  RectTransform* base = stick ? stick->background.Get() : nullptr;
  auto* area = stick ? stick->gameObject().GetComponent<RectTransform>() : nullptr;
  if (!base || !area) return;
  // Taken once, before the first write to sizeDelta below, so that each opening scales the built
  // side and not the last result: 200 at a size of 1.5 gives 300 every time, never 450.
  if (builtSide_ <= 0) builtSide_ = base->sizeDelta.x;
  const float side = builtSide_ * PlayerOptions::JoystickSize();
  base->sizeDelta = {side, side};
  stick->floating = !PlayerOptions::JoystickFixed();
  if (!stick->floating) {
    const Rect r = area->rect();
    // Fractions of the touch area, measured from its own corner: with x = -400 and a width of 800
    // the base lands at -200, or at 200 for a left-handed player.
    const float across = PlayerOptions::LeftHanded() ? 0.75f : 0.25f;
    base->SetPivotInParent({r.x + r.width * across, r.y + r.height * 0.35f});
  }
  base->gameObject().SetActive(!stick->floating);
}

void InputCanvas::CheckState(GameState state) {
  if (state == GameState::Start) ShowInput(true);
  // A thumb still down when the last ball is lost steers nothing more: play goes on with it lifted and put
  // down again.
  if (state == GameState::Fail && joystick) joystick->Release();
}
