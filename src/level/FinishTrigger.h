#pragma once
// The finish line: the ball entering it wins the level, at every entry.

#include "platform/Component.h"

class FinishTrigger : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};
