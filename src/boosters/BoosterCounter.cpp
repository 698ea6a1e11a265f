#include "boosters/BoosterCounter.h"

#include "platform/Math.h"
#include "platform/Time.h"

void BoosterCounter::Awake() {
  if (!glow) return;
  filler = glow->GetComponent<Image>();
  glow->SetActive(false);
}

Routine BoosterCounter::CountTime(float duration) {
  // The HUD may be removed while a countdown still runs; the handle tells us so instead of dangling.
  Ref<BoosterCounter> self = this;
  const float endTime = Time::time() + duration;
  if (glow) glow->SetActive(true);
  while (Time::time() < endTime) {
    timer = endTime - Time::time();
    if (filler) filler->SetFillAmount(Mathf::Clamp01(timer / duration));
    co_await Wait::NextFrame();
    if (!self) co_return;
  }
  EndOfCount();
}

void BoosterCounter::EndOfCount() {
  if (!glow) return;
  glow->SetActive(false);
  if (filler) filler->SetFillAmount(1);
}
