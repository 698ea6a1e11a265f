/*
 * Turns the wheel each frame until stopped, then picks the slot whose angle is closest to the
 * wheel's and sends its number to the listeners. AdsBonus needs its order: stop, choose, light,
 * announce.
 */
#include "rewards/WinRoulette.h"

#include <cmath>
#include <string>

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"

void WinRoulette::Start() { StartCoroutine(WheelSpin()); }

void WinRoulette::StopSpin() {
  // The spin coroutine tests this flag on waking, before it rotates again, so the angle read next
  // is the resting one.
  if (isSpin) isSpin = false;
}

void WinRoulette::AdsBonus() {
  StopSpin();
  CheckWinSlot();
  LightWinSlot();
  GetReward();
}

void WinRoulette::LightWinSlot() {
  for (size_t i = 0; i < slotLights.size(); ++i)
    if (slotLights[i]) slotLights[i]->SetActive(i == winSlot);
}

void WinRoulette::CheckWinSlot() {
  if (slots.empty() || !wheel) {
    Log::Warning("Roulette {0} has no slots or no wheel: no multiplier chosen", gameObject().name());
    winSlot = kNoSlot;
    return;
  }
  // fmod keeps the sign, so -30 is lifted to 330.
  float a = std::fmod(wheel->transform().eulerAngles().z, 360.0f);
  if (a < 0) a += 360.0f;
  // The wheel's graphics put the slots so that the plain difference is what the player reads as "nearest";
  // it deliberately does not wrap at 360.
  winSlot = 0;
  // With the wheel at 355, slots at 0 and 300 differ by 355 and 55, so 300 wins. A tie keeps the
  // earlier slot.
  for (size_t i = 0; i < slots.size(); ++i) {
    slots[i].interval = std::fabs(slots[i].angle - a);
    if (slots[i].interval < slots[winSlot].interval) winSlot = i;
  }
  Log::Info(std::to_string(slots[winSlot].number));
}

void WinRoulette::GetReward() {
  if (winSlot >= slots.size()) return;
  OnSpinStop.Invoke(slots[winSlot].number);
}

Routine WinRoulette::WheelSpin() {
  isSpin = true;
  while (isSpin && wheel) {
    wheel->transform().Rotate(Vec3{0, 0, 1}, rotateSpeed * Time::deltaTime(), Space::Self);
    co_await Wait::NextFrame();
  }
}
