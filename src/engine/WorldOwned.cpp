/*
 * Hands out increasing slot numbers and looks up a slot's value in the running World, or in a
 * separate store while none exists.
 */
#include "platform/WorldOwned.h"

#include "engine/OwnedValues.h"
#include "engine/World.h"

namespace world_owned {

size_t NewSlot() {
  static size_t next = 0;
  return next++;
}

void* Value(size_t slot, void* (*make)(), void (*destroy)(void*)) {
  engine::OwnedValues& values =
      engine::World::Exists() ? engine::World::Current().ownedValues() : engine::ValuesBetweenWorlds();
  return values.Get(slot, make, destroy);
}

}  // namespace world_owned
