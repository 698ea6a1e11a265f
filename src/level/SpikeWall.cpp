#include "level/SpikeWall.h"

#include <algorithm>
#include <cmath>

#include "level/BallEffects.h"
#include "level/PlayFeedback.h"
#include "platform/Collider.h"
#include "platform/Collision.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody.h"
#include "platform/Time.h"

namespace {
// Closer than this to its target, the wall has arrived and turns round.
constexpr float kArrived = 9.9999994e-11f;
// Touches of a shielded ball closer together than this are one bounce.
constexpr float kBounceGap = 0.25f;
// A shielded ball leaves the wall at this speed (units per second), with a little lift: clearly thrown back,
// not far enough to leave a track of six. Thrown across the track (a moving wall meeting it from the side) it
// goes gentler, so the lane beside the wall keeps it.
constexpr float kKnockSpeed = 4.5f, kKnockAcross = 2.0f, kKnockLift = 1.5f;

// The ball's radius as it is now (grown or shrunk); 0 for a collider that is no sphere.
float WorldRadius(const Collider& ball) {
  const auto* sphere = dynamic_cast<const SphereCollider*>(&ball);
  if (!sphere) return 0;
  const Vec3 s = ball.transform().lossyScale();
  return sphere->radius() * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

// Sends the ball away from the wall (`along` is the level way the track runs there): its speed toward the
// wall taken away and the knock added, its spin made to roll it that way, since a ball still spinning toward
// the spikes would grip and roll back into them at once.
void KnockBack(Rigidbody& ball, Vec3 away, Vec3 along, float radius) {
  Vec3 v = ball.velocity();
  const float toward = -Vec3::Dot(v, away);
  const float ahead = Vec3::Dot(away, along);
  const Vec3 knock = along * (ahead * kKnockSpeed) + (away - along * ahead) * kKnockAcross;
  v = v + away * std::max(toward, 0.0f) + knock;
  v.y = std::max(v.y, kKnockLift);
  ball.SetVelocity(v);
  if (radius > 0) ball.SetAngularVelocity(Vec3::Cross(Vec3::Up(), {v.x, 0, v.z}) / radius);
}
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
  if (!collision.collider) return;
  // The contacts' normals point from the ball to the wall.
  Vec3 away;
  for (const ContactPoint& c : collision.contacts) away = away - c.normal;
  Touched(*collision.collider, Vec3{away.x, 0, away.z}.Normalized());
}

void SpikeWall::OnTriggerEnter(Collider& other) { Touched(other, Vec3::Zero()); }

void SpikeWall::Touched(const Collider& other, Vec3 away) {
  if (!BallEffects::IsBall(other)) return;
  if (!BallEffects::Has(other, PickType::Shield)) {
    BallEffects::Kill(other);
    return;
  }
  // A ball kept pushing into the spikes touches again as it comes back: each return is a bounce of its own,
  // but the touches of one meeting are one.
  if (Time::time() - lastBounce_ < kBounceGap) return;
  lastBounce_ = Time::time();
  if (Rigidbody* body = other.attachedRigidbody(); body && away.SqrMagnitude() > 0) {
    const Vec3 forward = transform().forward();
    KnockBack(*body, away, Vec3{forward.x, 0, forward.z}.Normalized(), WorldRadius(other));
  }
  PlayFeedback::ShieldBounce(other.transform().position());
}
