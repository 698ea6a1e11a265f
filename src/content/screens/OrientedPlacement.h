#pragma once
// A widget that stands elsewhere on a landscape screen: the place it was built with holds in portrait, the
// `landscape` one on a screen wider than high, switched whenever the screen turns.

#include "platform/Component.h"
#include "platform/Math.h"

class OrientedPlacement : public Component {
 public:
  struct Place {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 size{};
    Vec2 offset{};
  };
  // Records the built place as the portrait one and takes `landscape` for wide screens.
  void SetLandscape(const Place& landscape);

  void OnEnable() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  void Apply();
  Place portrait_, landscape_;
  bool given_ = false;
  // -1 until placed, then 0 portrait, 1 landscape.
  int shown_ = -1;
};
