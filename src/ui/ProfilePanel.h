#pragma once
// The profile screen: in ball mode the arrows cycle the owned skins, in background mode the sky
// backgrounds. Every arrow press applies and stores the choice at once; the cycle wraps both ways.

#include <vector>

#include "level/CameraFollow.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"

class ProfilePanel : public Component {
 public:
  Ref<Button> ballSelect;
  Ref<Button> backSelect;
  // The left and right arrows, shown or hidden together.
  Ref<GameObject> arrows;
  // Says what the player can do in the mode shown, so it never speaks of arrows that are not there.
  Ref<Label> hint;
  // The chase camera on the main camera, found at the first frame.
  Ref<CameraFollow> cam;
  // Owned skin ids in stored order, read when ball mode is entered.
  std::vector<int> skins;
  // Number of sky backgrounds, read when background mode is entered.
  int backsLenght = 0;
  // Position in skins (ball mode) or the background index (background mode); -1 when the worn skin is not owned.
  int index = 0;
  bool isBallSelect = false;

  void BallSelect();
  void BackSelect();
  // One step right (true) or left (false), applied and stored at once.
  void ChangeVisual(bool isRight);

  void Start() override;
  void OnDestroy() override;

 private:
  void SetCamera(CameraState state);
  void ShowArrows(bool show);
  void ShowHint(const char* text);
  static int Wrap(int value, int count);
};
