#pragma once
// A fingerprint of where a run has got to, for checking that two runs (two builds, two machines, a change
// that should alter nothing) ended exactly alike: every object's local position and rotation, bit for bit, in
// creation order, and the physics steps taken. One float differing in its last bit changes the hash, where a
// comparison within a tolerance would let a drift build up unseen until it turns a win into a loss.

#include <cstdint>
#include <string>

namespace engine {

class World;

struct StateHash {
  uint64_t hash = 0;
  uint64_t steps = 0;

  // The hash as sixteen hexadecimal digits, the way the golden files pin it.
  std::string HashText() const;
  bool operator==(const StateHash&) const = default;
};

StateHash HashState(const World& world);

}  // namespace engine
