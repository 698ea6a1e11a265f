#pragma once
// A volume at a bend of the track: when the ball passes, the chase camera's look angle turns left or right.
// After the ball leaves, the volume ignores it for a while, so rolling back and forth over it cannot spin
// the view round.

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class CameraFollow;

enum class ViewType { Right = 0, Left = 1 };

class ChangeViewTrigger : public Component {
 public:
  ViewType newView = ViewType::Right;
  float turnAngle = 90.0f;
  bool isActive = true;
  // Game seconds the volume stays deaf after the ball leaves it.
  float deactiveSeconds = 3.0f;
  // The look angle this volume set last; passing again at that angle turns nothing.
  float savedAngle = 0.0f;
  bool firstEnter = true;
  Ref<CameraFollow> cam;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  Routine WaitTilActive(float seconds);
};
