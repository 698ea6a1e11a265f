#pragma once
// Paper confetti over a screen: pieces thrown up from a widget, or let go along the top edge, that tumble, sway
// and fall through the canvas and are gone after `seconds`. The pieces are built with the screen and only
// moved here, so a shower allocates nothing; presses pass through them. Reduced motion, read as a shower
// starts, throws a third of the pieces and lets them drift down without turning.

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/widgets/RectTransform.h"

class ConfettiShower : public Component {
 public:
  // Scene data: the pieces, each a small image anchored at the bottom-left corner of this object's rectangle
  // (which fills the screen), hidden until a shower starts.
  std::vector<Ref<RectTransform>> pieces;
  // Scene data: the widget whose middle the pieces are thrown up from; none to let them fall from the top edge.
  Ref<RectTransform> origin;
  // How fast the pieces leave (pixels a second), how hard they fall, and how long the shower lasts.
  float launchSpeed = 900;
  float gravity = 1800;
  float seconds = 3.2f;

  // Starts a shower; one still falling starts afresh.
  void Play();
  void Update() override;

 private:
  struct Flake {
    Vec2 position, velocity;
    float angle = 0, spin = 0, sway = 0;
  };
  // Its own draws: the look of a shower never takes a number from the game's random stream.
  float Next01();
  void Hide();

  std::vector<Flake> flakes_;
  size_t live_ = 0;
  float age_ = -1;
  bool gentle_ = false;
  uint32_t seed_ = 0x9e3779b9u;
};
