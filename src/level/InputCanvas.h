#pragma once
// The input panel carrying the floating joystick. It hands the joystick to the settings, where the ball finds
// it, and opens when a level starts, with the joystick's pictures fully transparent: it steers but is unseen.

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
};
