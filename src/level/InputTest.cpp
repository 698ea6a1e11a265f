/*
 * Start subscribes to the swipe reader and OnDisable unsubscribes; in between, each swipe
 * overwrites lastDirection, which Update adds to the target's position every frame.
 */
#include "level/InputTest.h"

#include "level/SwipeInput.h"

void InputTest::Awake() { swipeInput = SwipeInput::Instance.Get(); }

void InputTest::Start() {
  // The swipe reader may have been created after this marker.
  if (!swipeInput) swipeInput = SwipeInput::Instance.Get();
  if (swipeInput) swipeInput->OnSwipe.Add(this, &InputTest::OnSwipe);
}

void InputTest::OnDisable() {
  if (swipeInput) swipeInput->OnSwipe.Remove(this, &InputTest::OnSwipe);
}

void InputTest::Update() {
  if (target) transform().SetPosition(target->transform().position() + lastDirection);
}
