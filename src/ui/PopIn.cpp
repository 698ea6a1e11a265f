/*
 * Computes the swell's scale and plays it as a coroutine, stepping by the frame's time.
 */
#include "ui/PopIn.h"

#include "core/PlayerOptions.h"
#include "platform/Math.h"
#include "platform/Time.h"
#include "platform/Transform.h"

float PopIn::ScaleAt(float age) const {
  const float half = seconds / 2;
  // Tested first, so a length of 0 returns before the divisions below.
  if (age >= seconds) return 1;
  return age < half ? from + (peak - from) * (age / half) : peak + (1 - peak) * ((age - half) / half);
}

Routine Swell(Ref<GameObject> target, PopIn pop) {
  if (!target || PlayerOptions::ReducedMotion()) co_return;
  for (float age = 0; age < pop.seconds && target; age += Time::deltaTime()) {
    target->transform().SetLocalScale(Vec3::One() * pop.ScaleAt(age));
    co_await Wait::NextFrame();
  }
  // The last step usually falls short of the end, so the exact size is set here.
  if (target) target->transform().SetLocalScale(Vec3::One());
}
