#pragma once
// A spiked wall, standing or shuttling between two ends at constant speed. It kills an unshielded ball that
// touches it; a shielded ball is knocked back off it, with a flash of the shield and a sound of its own, so
// the player sees the shield at work rather than a ball stuck against the spikes.

#include "platform/Component.h"
#include "platform/Math.h"

class SpikeWall : public Component {
 public:
  enum class Direction { Forward = 0, Up = 1, Right = 2 };

  bool isStatic = true;
  // Units per second.
  float speed = 1;
  // Travel length in units of moveDir.
  float distance = 1;
  Direction direction = Direction::Forward;
  // Fixed at start; only a Right wall's travel is scaled by the wall's x scale.
  Vec3 moveDir;
  Vec3 startPos;
  Vec3 targetPos;

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  // `away` is the way from the wall to the ball at the touch (zero when the touch gives none).
  void Touched(const Collider& other, Vec3 away);

  // Game time of the last shielded bounce heard.
  float lastBounce_ = -1;
};
