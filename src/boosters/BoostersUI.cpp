/*
 * Turns taps and keys on the booster buttons into effects on the current ball, and keeps
 * countdowns and amounts in step through events. Use calls the ball's UseBooster, which raises
 * OnBoosterUse before it applies the effect; that brings control back to ShowCounter. Boosters
 * touched on the track take the same path, so they reach ShowCounter too, but without spending a
 * charge. Amounts are read from Player::stash, once in SetUp and then when a resource changes.
 */
#include "boosters/BoostersUI.h"

#include "boosters/BoosterEffects.h"
#include "level/CheckpointManager.h"
#include "platform/Input.h"
#include "profile/ControlBindings.h"
#include "profile/Player.h"

namespace {
constexpr float kUseSeconds = 15;

// The owned part of `type`'s row; none for a booster met on the track only.
const OwnedBooster* Owned(PickType type) {
  const BoosterKind* kind = FindBooster(type);
  return kind ? kind->owned : nullptr;
}
}  // namespace

void BoostersUI::Start() {
  if (boosterSize) boosterSize->gameObject().SetActive(false);
  pressables_.clear();
  for (const Ref<BoosterButton>& b : buttons) {
    Button* button = b ? b->gameObject().GetComponent<Button>() : nullptr;
    const OwnedBooster* owned = b ? Owned(b->type) : nullptr;
    if (!button || !owned) continue;
    // The type is captured by value because the handler outlives this loop; `this` is also the key
    // by which OnDestroy removes it.
    button->onClick.Add(this, [this, type = b->type] { Use(type); });
    pressables_.push_back({button, ControlBindings::GameKey(owned->action)});
  }
  SetUp();
}

void BoostersUI::OnEnable() {
  // These events are static and outlive the HUD, so OnDisable must remove each handler added here.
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
  for (const Pressable& p : pressables_)
    if (p.button) p.button->onClick.Remove(this);
}

void BoostersUI::Update() {
  // The booster keys press the buttons, so a key does exactly what a tap does, empty stock and all.
  for (const Pressable& p : pressables_) {
    Button* button = p.button.Get();
    if (!button || !button->interactable() || !button->isActiveAndEnabled()) continue;
    if (Input::GetKeyDown(p.key)) button->onClick.Invoke();
  }
}

void BoostersUI::Use(PickType type) {
  if (BoosterEffects::Instance) BoosterEffects::Instance->UseBooster(type, kUseSeconds);
  if (const OwnedBooster* owned = Owned(type)) Player::ConsumeCharge(owned->resource);
}

BoosterButton* BoostersUI::ButtonFor(PickType type) const {
  for (const Ref<BoosterButton>& b : buttons)
    if (b && b->type == type) return b.Get();
  return nullptr;
}

void BoostersUI::SetUp() {
  for (const Ref<BoosterButton>& b : buttons)
    if (const OwnedBooster* owned = b ? Owned(b->type) : nullptr) b->SetAmount(Player::stash[owned->resource]);
}

void BoostersUI::ShowCounter(PickType type, float time) {
  if (type == PickType::Increase || type == PickType::Decrease) {
    if (!boosterSize) return;
    boosterSize->gameObject().SetActive(true);
    if (type == PickType::Increase) boosterSize->CountBig(time);
    else boosterSize->CountSmall(time);
    return;
  }
  if (BoosterButton* button = ButtonFor(type)) button->StartCount(time);
}

void BoostersUI::CheckBoosters(Resource resource) {
  const BoosterKind* kind = FindBooster(resource);
  if (BoosterButton* button = kind ? ButtonFor(kind->type) : nullptr) button->SetAmount(Player::stash[resource]);
}

void BoostersUI::RespawnCheck() {
  if (boosterSize) boosterSize->gameObject().SetActive(false);
  StartCoroutine(LateCheck());
}

Routine BoostersUI::LateCheck() {
  // BoosterEffects::Start clears the statuses and finds the ball's BallHealth; switching before it
  // has run would lose the status and leave a shield without effect.
  co_await Wait::EndOfFrame();
  if (!BoosterEffects::Instance) co_return;
  // Switch raises no OnBoosterUse, unlike UseBooster, so the countdown keeps going instead of
  // starting again: a magnet with 6 of its 15 s left serves the new ball for just those 6.
  for (const Ref<BoosterButton>& b : buttons)
    if (b && b->isCount) BoosterEffects::Instance->Switch(b->type, true);
}
