/*
 * Hands out process-wide slot numbers and finds the value behind a slot in the World in scope on
 * the calling thread.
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
  return engine::World::InScope().ownedValues().Get(slot, make, destroy);
}

}  // namespace world_owned
