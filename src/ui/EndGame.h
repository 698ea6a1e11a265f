#pragma once
// The exit of the end-of-game pop-up: back to the first level's scene, in the menu.

#include "platform/Component.h"

class EndGame : public Component {
 public:
  void Exit();
};
