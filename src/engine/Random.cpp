#include "platform/Random.h"

#include <chrono>
#include <optional>

#include "platform/WorldOwned.h"

namespace {
// SplitMix64: small, fast and good enough for gameplay draws; the same seed gives the same sequence
// on every platform, unlike the standard library's distributions.
uint64_t Mix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t ClockSeed() {
  return static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

// Each World draws from its own sequence, so two games in one process follow their own seeds.
struct Shared {
  uint64_t state = ClockSeed();
  uint64_t seedSource = state;
  bool fixed = false;
};
WorldOwned<Shared> perWorld;
Shared& shared() { return perWorld; }

int Below(uint64_t& state, int span) {
  // The span must be above zero, which the callers check first. Range(3, 7) passes 4 and yields 3
  // to 6, so the upper bound is excluded.
  return static_cast<int>(Mix(state) % static_cast<uint64_t>(span));
}
}  // namespace

namespace Random {
int Range(int min, int max) { return max <= min ? min : min + Below(shared().state, max - min); }

// The top 24 bits give 0 to 16777215, which a float holds exactly; dividing by 16777215 makes both
// 0 and 1 possible.
float Value() { return static_cast<float>(Mix(shared().state) >> 40) / static_cast<float>((1u << 24) - 1); }

float Range(float min, float max) { return min + (max - min) * Value(); }

void InitState(uint64_t seed) {
  shared().state = seed;
  shared().seedSource = seed ^ 0x5DEECE66Dull;
  shared().fixed = true;
}

void InitFromClock() {
  if (shared().fixed) return;
  shared().state = shared().seedSource =
      static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
}  // namespace Random

SystemRandom::SystemRandom() : state_(Mix(shared().seedSource)) {}
SystemRandom::SystemRandom(uint64_t seed) : state_(seed) {}
// Shifting by 33 leaves 31 bits, so the result is never negative.
int SystemRandom::Next() { return static_cast<int>(Mix(state_) >> 33); }
int SystemRandom::Next(int max) { return max <= 0 ? 0 : Below(state_, max); }
int SystemRandom::Next(int min, int max) { return max <= min ? min : min + Below(state_, max - min); }
