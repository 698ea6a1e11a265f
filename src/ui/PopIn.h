#pragma once
// A widget swelling into view: from `from` times its size out past it to `peak` over the first half of
// `seconds`, then back to its size. Under reduced motion, read as the swell starts, it is shown at its size.

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

struct PopIn {
  float from = 0.3f, peak = 1.35f, seconds = 0.35f;

  // The swell's scale `age` seconds in: 1 from `seconds` on.
  float ScaleAt(float age) const;
};

// Swells `target` in a frame at a time; the target may go meanwhile.
Routine Swell(Ref<GameObject> target, PopIn pop);
