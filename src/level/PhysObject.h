#pragma once
// A loose prop: removed once it has fallen off the track, below a height of -10.

#include "platform/Component.h"

class PhysObject : public Component {
 public:
  static constexpr float kLostHeight = -10.0f;

  void Update() override;
};
