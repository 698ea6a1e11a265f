#pragma once
// The track generator's own random numbers (SplitMix64): the standard library's distributions differ between
// libstdc++ and libc++, and a seed must lay the same track on the desktop and in the browser.

#include <cstdint>

namespace content {

class TrackRandom {
 public:
  explicit TrackRandom(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  // A whole number from lo to hi, both included.
  int Between(int lo, int hi) { return hi <= lo ? lo : lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }
  // A multiple of `step` from lo to hi: every value is exact in a float, so the file shows what was drawn.
  float Steps(float lo, float hi, float step) {
    return lo + step * static_cast<float>(Between(0, static_cast<int>((hi - lo) / step + 0.5f)));
  }
  // True `percent` times in a hundred.
  bool Chance(int percent) { return Between(0, 99) < percent; }

 private:
  uint64_t state_;
};

}  // namespace content
