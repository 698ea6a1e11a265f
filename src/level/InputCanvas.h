#pragma once
// The input panel carrying the joystick. It hands the joystick to the settings, where the ball finds it, and
// opens when a level starts, with the joystick's pictures fully transparent: it steers but is unseen, but for
// the ring and knob drawn over them while it is held, or always when the player chose a fixed joystick. It
// gives the joystick the player's kind and size as it opens; a fixed one rests low on the thumb's side (the
// right for a left-handed player, whose buttons are on the left).

#include <vector>

#include "core/GameState.h"
#include "core/StaticInstance.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class Image;
class Joystick;
struct JoystickSettings;

class InputCanvas : public StaticInstance<InputCanvas> {
 public:
  Ref<GameObject> inputPanel;
  Ref<Joystick> joystick;
  // The joystick's pictures.
  std::vector<Ref<Image>> visual;
  JoystickSettings* settings = nullptr;

  // Opens or closes the panel; the pictures turn transparent either way.
  void ShowInput(bool show);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void CheckState(GameState state);
  void ApplyPlayerChoice();

  // The base's side as built: the normal size.
  float builtSide_ = 0;
};
