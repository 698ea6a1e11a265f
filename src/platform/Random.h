#pragma once
// Random numbers. Both the shared generator and new clock-seeded generators follow the run's seed when one
// is given (--seed N), so a seeded run is reproducible. Each World (engine/World.h) has its own shared
// generator and seed source: the calls reach the World in scope.

#include <cstdint>

namespace Random {
// Uniform integer in [min, max); min when max <= min.
int Range(int min, int max);
// Uniform float in [min, max].
float Range(float min, float max);
// Uniform float in [0, 1].
float Value();
// Reseeds the shared generator and the source of seeds for new generators.
void InitState(uint64_t seed);
// Seeds from the clock, unless a fixed seed was given.
void InitFromClock();
}  // namespace Random

// A generator of non-negative integers, seeded from the clock (or the run's seed) when created.
class SystemRandom {
 public:
  SystemRandom();
  explicit SystemRandom(uint64_t seed);
  // Non-negative integer.
  int Next();
  // Uniform integer in [0, max).
  int Next(int max);
  // Uniform integer in [min, max).
  int Next(int min, int max);

 private:
  uint64_t state_;
};
