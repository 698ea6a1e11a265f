#include "boosters/Booster.h"

#include "audio/AudioSystem.h"
#include "level/PlayFeedback.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "profile/BoosterKinds.h"
#include "profile/Player.h"

namespace {
constexpr float kSpinDegreesPerSecond = 55;
}

void Booster::Start() {
  pickUp = false;
  visual = gameObject().GetComponent<MeshRenderer>();
  sphere = gameObject().GetComponent<SphereCollider>();
}

void Booster::FixedUpdate() {
  transform().Rotate(Vec3::Up(), kSpinDegreesPerSecond * Time::fixedDeltaTime());
  // A respawn replaces the ball, so a booster that changed the ball it was used up by is laid out again for the
  // next try.
  const BoosterKind* kind = FindBooster(type);
  if (pickUp && kind && kind->comesBack && !player) SetBooster(true);
}

void Booster::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  SetBooster(false);
  if (AudioSystem::Instance) AudioSystem::Instance->PlaySound("Booster");
  PlayFeedback::BoosterPicked(transform().position(), type);
  player = &other.gameObject();
  Player::PickUp(type);
}

void Booster::SetBooster(bool show) {
  Log::Info("Set booster {0} {1}", type, show);
  pickUp = !show;
  if (visual) visual->SetEnabled(show);
  if (sphere) sphere->SetEnabled(show);
  for (const Ref<GameObject>& v : visuals)
    if (v) v->SetActive(show);
}
