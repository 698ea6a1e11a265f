#pragma once
// The win panel's three stars, one per goal (the finish, no ball lost, under the par time): they appear in turn,
// an earned one gold with its chime, a missed one dim and silent, under the run's time and the level's best.

#include <array>

#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

class WinStars : public Component {
 public:
  static constexpr float kFirstDelay = 0.35f;
  static constexpr float kBetween = 0.4f;

  // In goal order.
  std::array<Ref<Image>, 3> stars;
  // "Time 41.3 s  Best 39.0 s".
  Ref<Label> timeText;
  Color earned{1.0f, 0.82f, 0.2f, 1};
  Color missed{0.1f, 0.1f, 0.2f, 0.6f};

  void Start() override;

 private:
  Routine Reveal();
};
