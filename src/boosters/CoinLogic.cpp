#include "boosters/CoinLogic.h"

#include "audio/AudioSystem.h"
#include "level/PlayFeedback.h"
#include "platform/Time.h"
#include "profile/Player.h"

namespace {
constexpr float kSpinDegreesPerSecond = 45;
constexpr float kFlySpeed = 4;
constexpr double kPickSeconds = 0.7;
}  // namespace

void CoinLogic::FixedUpdate() {
  float step = Time::fixedDeltaTime();
  if (step != spinStep) {
    spinStep = step;
    spinPerStep = Quat::AngleAxis(kSpinDegreesPerSecond * step, Vec3::Up());
  }
  transform().SetLocalRotation(transform().localRotation() * spinPerStep);
  GameObject* to = target.Get();
  if (!to) return;
  Vec3 here = transform().position();
  Vec3 d = to->transform().position() - here;
  float distance = d.Magnitude();
  if (distance == 0) return;
  float maxMove = kFlySpeed * step;
  // Landing exactly on the target keeps the coin from overshooting and jittering around it.
  transform().SetPosition(distance <= maxMove ? to->transform().position() : here + d * (maxMove / distance));
}

void CoinLogic::OnTriggerEnter(Collider& other) {
  GameObject& body = other.gameObject();
  if (body.CompareTag("Player")) {
    // Two colliders of one ball can enter in the same step; the coin pays out once.
    if (isPick) return;
    Player::PickUp(PickType::Coin);
    PlayFeedback::Coin(transform().position());
    target = &body;
    StartCoroutine(PickWaiter());
  }
  if (body.CompareTag("Magnet")) target = &body;
}

Routine CoinLogic::PickWaiter() {
  isPick = true;
  if (pickUpEffect) pickUpEffect->SetActive(true);
  if (animator) animator->SetEnabled(true);
  if (AudioSystem::Instance) AudioSystem::Instance->PlaySound("Coin");
  co_await Wait::Seconds(kPickSeconds);
  GameObject::Destroy(&gameObject());
}
