#pragma once
// One plate of the daily reward week: shows ready, taken, or neither.

#include "platform/GameObject.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class DailyReward : public Component {
 public:
  enum class State { Active = 0, Taken = 1, Idle = 2 };

  // The ready look and the taken look (scene data).
  Ref<GameObject> active;
  Ref<GameObject> taken;

  // Shows the one look of `state`; Idle shows neither.
  void SetUp(State state);
};
