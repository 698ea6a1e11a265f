#include "ui/HintAnimation.h"

#include <cmath>

#include "platform/Time.h"

void HintAnimation::Update() {
  const float now = Time::unscaledTime();
  if (!steps.empty() && stepSeconds > 0) {
    const auto litStep = static_cast<size_t>(now / stepSeconds) % steps.size();
    for (size_t i = 0; i < steps.size(); ++i)
      if (steps[i]) steps[i]->color = i == litStep ? lit : idle;
    // A step listed twice stays lit for both of its turns.
    if (steps[litStep]) steps[litStep]->color = lit;
  }
  if (mover && moveSeconds > 0) {
    const float phase = std::fmod(now, moveSeconds) / moveSeconds;
    // Eased, with a short rest at the end of each stroke, as a finger lifts and comes back.
    const float t = phase < 0.8f ? 0.5f - 0.5f * std::cos(phase / 0.8f * 3.14159265f) : 1.0f;
    mover->anchoredPosition = from + (to - from) * t;
  }
}
