#pragma once
// A newcomer's thumb on the on-screen joystick, and a second finger on the hop button. What the pilot decides
// reaches the thumb a reaction time late, and the thumb takes a new aim only once a beat. No aim is quite where it was
// meant to be: a thumb is not perfectly steady, so each one is a little off in direction and in reach (drawn
// from the seed). The error drifts rather than jumping from aim to aim, as a thumb on smooth glass creeps off
// its mark and is put right only slowly, so it does not average away over a few beats. Between aims the thumb
// slides over at a thumb's speed. The drag goes in through the pointer, as a finger's does.

#include <cstdint>

#include "app/LateHands.h"
#include "app/PilotRandom.h"
#include "engine/FrontendView.h"
#include "platform/Math.h"

namespace app {

class ThumbHands {
 public:
  static constexpr double kReaction = 0.25;
  static constexpr double kBeat = 0.1;
  // One standard deviation of an aim's error: its direction in degrees, its reach as a share of the reach meant;
  // and how long the error takes to wander off (the time it keeps about a third of itself over), in seconds.
  static constexpr float kDirectionSpread = 6.0f;
  static constexpr float kReachSpread = 0.12f;
  static constexpr double kDrift = 0.5;
  // How fast the thumb slides to a new aim, in stick radii per second.
  static constexpr float kThumbSpeed = 8.0f;

  explicit ThumbHands(uint64_t seed);

  // The stick the pilot wants (x right, y away from the camera; clamped to the unit disc) and whether it hops,
  // seen at game time `now`; call once per frame. A hop is a tap on the hop button; the finger is up again for
  // the next beat, so hops come one every two beats at most.
  void Want(Vec2 stick, bool hop, double now);
  // Takes the thumb off and forgets the decisions still on their way.
  void Release();

 private:
  struct Decision {
    Vec2 stick{};
    bool hop = false;
  };
  // `stick` as an unsteady thumb gets it.
  Vec2 Unsteady(Vec2 stick);
  // Takes `decision` up.
  void Apply(const Decision& decision);
  // The second finger's tap on the hop button, when it is shown; the thumb stays on the stick.
  void TapHop();

  PilotRandom random_;
  // Decisions on their way to the thumb; drawn from `random_` before the thumb's error, as it is made first.
  LateHands<Decision> late_;
  // The thumb's error now, in standard deviations: of the direction, of the reach.
  float directionOff_ = 0;
  float reachOff_ = 0;
  // When the thumb last moved, and where it is and is going on the stick.
  double movedAt_ = -1;
  Vec2 thumb_{};
  Vec2 aim_{};
  bool decidedHop_ = false;
  // A thumb lands low on the screen, clear of the ball and the track just ahead of it.
  engine::JoystickDrag joystick_{engine::InputFeed::kStickFinger, {0.35f, 0.25f}};
};

}  // namespace app
