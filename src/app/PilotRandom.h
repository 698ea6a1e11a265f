#pragma once
// The pilots' random draws. The Mersenne Twister's sequence is fixed by the standard, but how a distribution
// turns it into numbers is not: libc++ (the browser's) and libstdc++ (the desktop's) differ, its normal
// distribution handing out each pair of draws in the other order, so the same seed would steer a newcomer
// differently in the two builds. These are the draws made here, with libstdc++'s arithmetic, so the desktop's
// runs stay as they were.

#include <cstdint>
#include <random>

namespace app {

class PilotRandom {
 public:
  explicit PilotRandom(uint32_t seed) : engine_(seed) {}

  // Uniform in [lo, hi).
  double Uniform(double lo, double hi) { return Canonical() * (hi - lo) + lo; }
  float Uniform(float lo, float hi) { return CanonicalFloat() * (hi - lo) + lo; }
  // Standard normal, by Marsaglia's polar method: each accepted pair of points gives two draws, the second
  // first.
  float Normal();

 private:
  // Uniform in [0, 1): two of the engine's 32-bit words for a double, one for a float.
  double Canonical();
  float CanonicalFloat();

  std::mt19937 engine_;
  float saved_ = 0;
  bool hasSaved_ = false;
};

}  // namespace app
