/*
 * Runs the countdown behind a booster's button: a click starts a free routine that disables the
 * button, waits, then has StopCount switch the effect off.
 */
#include "boosters/BoosterButton.h"

#include <string>

#include "boosters/BoosterEffects.h"

void BoosterButton::Awake() {
  BoosterCounter::Awake();
  button = gameObject().GetComponent<Button>();
  if (button) button->onClick.Add(this, &BoosterButton::StartCount);
  isCount = false;
}

void BoosterButton::OnDestroy() {
  if (button) button->onClick.Remove(this, &BoosterButton::StartCount);
}

void BoosterButton::StartCount(float time) { Routines::StartFree(CountAndStop(time)); }

Routine BoosterButton::CountAndStop(float time) {
  // The routine can outlast the button, so it checks this reference after the wait before touching
  // any member.
  Ref<BoosterButton> self = this;
  isCount = true;
  SetActive(false);
  co_await CountTime(time);
  if (self && isCount) StopCount();
}

void BoosterButton::StopCount() {
  EndOfCount();
  if (BoosterEffects::Instance) BoosterEffects::Instance->Switch(type, false);
  isCount = false;
  // Uses the amount last given to SetAmount, so a button without charges stays disabled.
  SetActive(amount > 0);
}

void BoosterButton::SetAmount(int value) {
  amount = value;
  if (counterText) counterText->text = "x" + std::to_string(value);
  if (countBadge) countBadge->SetActive(value > 0);
  if (emptyHint) emptyHint->SetActive(value <= 0);
  SetActive(value > 0);
}

void BoosterButton::SetActive(bool isActive) {
  if (button) button->SetInteractable(isActive);
}
