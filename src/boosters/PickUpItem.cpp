/*
 * Turns the visual by its share of 45 degrees a second, 0.9 degrees in a 0.02 s step, and on the
 * ball's touch hides only the visual.
 */
#include "boosters/PickUpItem.h"

#include "platform/Time.h"
#include "profile/Player.h"

namespace {
constexpr float kSpinDegreesPerSecond = 45;
}

void PickUpItem::UpdateLogic() {
  if (visual) visual->transform().Rotate(Vec3::Up(), kSpinDegreesPerSecond * Time::fixedDeltaTime());
}

void PickUpItem::TriggerLogic(Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  Player::PickUp(type);
  if (visual) visual->SetActive(false);
}
