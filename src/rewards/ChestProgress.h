#pragma once
// How far the current level is in the count towards the next chest (level 10 shows 5/5, level 11 shows 1/5).

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"

class ChestProgress : public Component {
 public:
  Ref<Slider> progressBar;
  Ref<Label> progressText;
  // Levels per chest; must be positive.
  int amount = 5;
  int current = 0;

  void Start() override;
};
