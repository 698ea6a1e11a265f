#pragma once
// The HUD's split against the best run at each checkpoint: "-1.4 s" in green when this run is ahead of the
// ghost, "+0.8 s" in red when behind, "+0.0 s" in white for a tie, shown for a few seconds under the level number.

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/widgets/Label.h"

class GhostSplitLabel : public Component {
 public:
  static constexpr float kShowSeconds = 2.5f;

  Ref<Label> label;
  Color ahead = {0.2f, 0.85f, 0.3f, 1};
  Color behind = {0.95f, 0.25f, 0.2f, 1};
  // Level with the best run to the tenth shown.
  Color tie = {1, 1, 1, 1};

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void Split(double seconds);

  float age_ = -1;
};
