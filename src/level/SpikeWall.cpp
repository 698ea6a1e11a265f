#include "level/SpikeWall.h"

#include "level/BallEffects.h"
#include "level/PlayFeedback.h"
#include "platform/Collision.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace {
// Closer than this to its target, the wall has arrived and turns round.
constexpr float kArrived = 9.9999994e-11f;
// Touches of a shielded ball closer together than this are one bounce.
constexpr float kBounceGap = 0.25f;
}  // namespace

void SpikeWall::Start() {
  if (isStatic) {
    gameObject().SetStatic(true);
    return;
  }
  switch (direction) {
    case Direction::Forward: moveDir = transform().forward(); break;
    case Direction::Up: moveDir = transform().up(); break;
    case Direction::Right: moveDir = transform().right() * transform().localScale().x; break;
  }
  startPos = transform().position();
  targetPos = startPos + moveDir * distance;
}

void SpikeWall::FixedUpdate() {
  if (isStatic) return;
  const Vec3 position = Vec3::MoveTowards(transform().position(), targetPos, speed * Time::fixedDeltaTime());
  transform().SetPosition(position);
  if ((position - targetPos).SqrMagnitude() < kArrived) {
    targetPos = startPos;
    startPos = position;
  }
}

void SpikeWall::OnCollisionEnter(const Collision& collision) {
  if (collision.collider) Touched(*collision.collider);
}

void SpikeWall::OnTriggerEnter(Collider& other) { Touched(other); }

void SpikeWall::Touched(const Collider& other) {
  if (!BallEffects::IsBall(other)) return;
  if (!BallEffects::Has(other, PickType::Shield)) {
    BallEffects::Kill(other);
    return;
  }
  // The wall's solid part and its trigger report the same touch; one clang for both.
  if (Time::time() - lastBounce_ < kBounceGap) return;
  lastBounce_ = Time::time();
  PlayFeedback::ShieldBounce(other.transform().position());
}
