#pragma once
// Brings a tutorial hint to life: it lights its steps one after another (the key being pressed) and slides
// its mover back and forth (a finger dragging). It runs on unscaled time, so a hint opened from a paused
// screen still moves, and it only sets colours and a position: nothing is made per frame.

#include <vector>

#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

class HintAnimation : public Component {
 public:
  // Lit one at a time, in order, each for stepSeconds; the others show `idle`.
  std::vector<Ref<Image>> steps;
  Color idle;
  Color lit;
  float stepSeconds = 0.6f;
  // Slides from `from` to `to` in moveSeconds, then starts over.
  Ref<RectTransform> mover;
  Vec2 from;
  Vec2 to;
  float moveSeconds = 1.2f;

  void Update() override;
};
