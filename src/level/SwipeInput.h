#pragma once
// Turns a press, drag and release of the primary pointer into a direction on the ground, relative to the
// camera's heading: a swipe up the screen points away from the camera. Only debug tools listen; swipes do
// not steer the ball.

#include "core/StaticInstance.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class SwipeInput : public StaticInstance<SwipeInput> {
 public:
  // Screen pixels where the primary button went down and up.
  Vec2 startPosition;
  Vec2 endPosition;
  // The main camera, whose heading the swipes are turned by.
  Ref<GameObject> cam;
  bool canSwipe = false;
  // A unit direction in the ground plane, once per swipe.
  Event<Vec3> OnSwipe;

  // The world direction of a swipe from `start` to `end` (screen pixels) seen from a camera looking along
  // `camForward`.
  static Vec3 CalcDirection(Vec2 start, Vec2 end, const Vec3& camForward);

  void Start() override;
  void Update() override;

 private:
  void DetectSwipe();
};
