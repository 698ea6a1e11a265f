#pragma once
// The profile's line on stars: the total kept over every level and what the next star total opens.

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Label.h"

class StarTally : public Component {
 public:
  Ref<Label> total;
  Ref<Label> next;

  void OnEnable() override;
};
