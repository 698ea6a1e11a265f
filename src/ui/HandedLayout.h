#pragma once
// Lays the HUD's thumb buttons (hop and the boosters) out for the player's hand: as built for a right-handed
// player, or mirrored across the screen for a left-handed one. Applied whenever the HUD is shown.

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/widgets/RectTransform.h"

class HandedLayout : public Component {
 public:
  std::vector<Ref<RectTransform>> mirrored;

  void Awake() override;
  void OnEnable() override;

 private:
  struct Placement {
    Vec2 anchorMin, anchorMax, position;
  };
  // The right-handed placements, as built.
  std::vector<Placement> built_;
};
