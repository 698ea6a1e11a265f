#pragma once
// Spins its object about its own z axis, against the win roulette's sense, at `speed` degrees per game second.

#include "platform/Component.h"

class RotateBackFX : public Component {
 public:
  float speed = 30;

  void Update() override;
};
