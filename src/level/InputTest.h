#pragma once
// Debug aid: keeps its object beside the target, one unit along the last swipe, to see swipes in the scene.

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class SwipeInput;

class InputTest : public Component {
 public:
  Ref<GameObject> target;
  Ref<SwipeInput> swipeInput;
  Vec3 lastDirection;

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnSwipe(Vec3 direction) { lastDirection = direction; }
};
