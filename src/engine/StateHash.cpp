/*
 * Folds the physics step count, then each object's local position and rotation, into one running
 * FNV-1a value. Objects enter in the order World::Objects() lists them, so the same poses in
 * another order give another hash.
 */
#include "engine/StateHash.h"

#include <cstdio>
#include <cstring>

#include "engine/PhysicsSystem.h"
#include "engine/World.h"
#include "platform/GameObject.h"

namespace engine {
namespace {

// FNV-1a, 64 bits: the same bytes give the same hash on every platform, and any byte changed changes it.
class Fnv {
 public:
  template <class T>
  void Add(const T& value) {
    // Raw bytes are hashed, so 0.0f and -0.0f differ although they compare equal.
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 0x100000001B3ull;
  }
  uint64_t hash() const { return hash_; }

 private:
  uint64_t hash_ = 0xCBF29CE484222325ull;
};

}  // namespace

std::string StateHash::HashText() const {
  // Sixteen digits and the terminating null; a hash of 255 gives 00000000000000ff.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

StateHash HashState(const World& world) {
  StateHash state;
  if (const auto* physics = world.GetSystem<PhysicsSystem>()) state.steps = physics->StepCount();
  Fnv fnv;
  fnv.Add(state.steps);
  for (const auto& object : world.Objects()) {
    const Transform& t = object->transform();
    const Vec3 p = t.localPosition();
    const Quat q = t.localRotation();
    for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) fnv.Add(f);
  }
  state.hash = fnv.hash();
  return state;
}

}  // namespace engine
