#pragma once
// The menu's three goals of the level about to be played (finish it, lose no ball, beat the par time), each
// with a star: gold for as many stars as the level has kept.

#include <array>

#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Ref.h"
#include "platform/widgets/Image.h"

class LevelGoals : public Component {
 public:
  int level = 1;
  std::array<Ref<Image>, 3> stars;
  Color earned{1.0f, 0.82f, 0.2f, 1};
  Color missed{0.1f, 0.1f, 0.2f, 0.6f};

  void OnEnable() override;
};
