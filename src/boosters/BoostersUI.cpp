/*
 * Turns button presses into booster use and keeps the HUD in step with it. A press calls the
 * current ball's BoosterEffects, whose OnBoosterUse event comes back to ShowCounter, so a booster
 * picked up on the track starts its countdown by the same path as one from stock. Amounts are read
 * from the player's stash, once at start and again on change events. After a respawn, the
 * countdowns still running decide what the new ball gets.
 */
#include "boosters/BoostersUI.h"

#include "boosters/BoosterEffects.h"
#include "core/ControlBindings.h"
#include "level/CheckpointManager.h"
#include "platform/Input.h"
#include "profile/Player.h"

namespace {
constexpr float kUseSeconds = 15;
}

void BoostersUI::Start() {
  if (boosterSize) boosterSize->gameObject().SetActive(false);
  if (boosterShield) shieldButton = boosterShield->gameObject().GetComponent<Button>();
  if (boosterMagnet) magnetButton = boosterMagnet->gameObject().GetComponent<Button>();
  // Click handlers last from here to OnDestroy, unlike the event handlers, so hiding and showing
  // the HUD does not add them twice.
  if (shieldButton) shieldButton->onClick.Add(this, &BoostersUI::UseShield);
  if (magnetButton) magnetButton->onClick.Add(this, &BoostersUI::UseMagnet);
  SetUp();
}

void BoostersUI::OnEnable() {
  BoosterEffects::OnBoosterUse.Add(this, &BoostersUI::ShowCounter);
  Player::OnResourceChange.Add(this, &BoostersUI::CheckBoosters);
  CheckpointManager::OnPlayerSpawn.Add(this, &BoostersUI::RespawnCheck);
}

void BoostersUI::OnDisable() {
  BoosterEffects::OnBoosterUse.Remove(this, &BoostersUI::ShowCounter);
  Player::OnResourceChange.Remove(this, &BoostersUI::CheckBoosters);
  CheckpointManager::OnPlayerSpawn.Remove(this, &BoostersUI::RespawnCheck);
}

void BoostersUI::OnDestroy() {
  if (shieldButton) shieldButton->onClick.Remove(this, &BoostersUI::UseShield);
  if (magnetButton) magnetButton->onClick.Remove(this, &BoostersUI::UseMagnet);
}

void BoostersUI::Update() {
  // The booster keys press the buttons, so a key does exactly what a tap does, empty stock and all.
  auto press = [](ControlAction action, Button* button) {
    if (!button || !button->interactable() || !button->isActiveAndEnabled()) return;
    if (Input::GetKeyDown(ControlBindings::GameKey(action))) button->onClick.Invoke();
  };
  press(ControlAction::Shield, shieldButton.Get());
  press(ControlAction::Magnet, magnetButton.Get());
}

void BoostersUI::UseShield() {
  // OnBoosterUse fires inside this call, so the countdown is requested before the charge is spent.
  if (BoosterEffects::Instance) BoosterEffects::Instance->UseBooster(PickType::Shield, kUseSeconds);
  Player::ConsumeShield();
}

void BoostersUI::UseMagnet() {
  if (BoosterEffects::Instance) BoosterEffects::Instance->UseBooster(PickType::Magnet, kUseSeconds);
  Player::ConsumeMagnet();
}

void BoostersUI::SetUp() {
  if (boosterShield) boosterShield->SetAmount(Player::stash[Resource::Shield]);
  if (boosterMagnet) boosterMagnet->SetAmount(Player::stash[Resource::Magnet]);
}

void BoostersUI::ShowCounter(PickType type, float time) {
  switch (type) {
    case PickType::Increase:
    case PickType::Decrease:
      if (!boosterSize) return;
      // The indicator is hidden at start, after a countdown and on respawn, so each use has to
      // show it again.
      boosterSize->gameObject().SetActive(true);
      if (type == PickType::Increase) boosterSize->CountBig(time);
      else boosterSize->CountSmall(time);
      break;
    case PickType::Magnet:
      if (boosterMagnet) boosterMagnet->StartCount(time);
      break;
    case PickType::Shield:
      if (boosterShield) boosterShield->StartCount(time);
      break;
    default: break;
  }
}

void BoostersUI::CheckBoosters(Resource resource) {
  if (resource == Resource::Magnet && boosterMagnet) boosterMagnet->SetAmount(Player::stash[Resource::Magnet]);
  if (resource == Resource::Shield && boosterShield) boosterShield->SetAmount(Player::stash[Resource::Shield]);
}

void BoostersUI::RespawnCheck() {
  if (boosterSize) boosterSize->gameObject().SetActive(false);
  StartCoroutine(LateCheck());
}

Routine BoostersUI::LateCheck() {
  // The new ball's Start clears effectsStatus and looks up its BallHealth. Switching effects on
  // before that would lose their flags, and the shield would find no health to protect.
  co_await Wait::EndOfFrame();
  if (!BoosterEffects::Instance) co_return;
  // Calls SetShield rather than UseBooster, which would raise OnBoosterUse and request a new
  // countdown. A shield with 6 s left thus goes on for those 6 s.
  if (boosterShield && boosterShield->isCount) BoosterEffects::Instance->SetShield(true);
  if (boosterMagnet && boosterMagnet->isCount) BoosterEffects::Instance->SetMagnet(true);
}
