// The weak handles' registry calls, answered by the running World's table of live things.
#include "platform/Ref.h"

#include "engine/HandleRegistry.h"
#include "engine/World.h"

namespace Registry {
namespace {
engine::HandleRegistry& Handles() {
  return engine::World::Exists() ? engine::World::Current().handles() : engine::HandlesBetweenWorlds();
}
}  // namespace

ObjectId Acquire() { return Handles().Acquire(); }
void Release(ObjectId id) { Handles().Release(id); }
bool Alive(ObjectId id) { return Handles().Alive(id); }
}  // namespace Registry
