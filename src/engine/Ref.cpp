// The weak handles' registry calls, answered by the table of live things of the World in scope. An id
// carries its table's serial, so a handle to another World's thing reads none here.
#include "platform/Ref.h"

#include "engine/HandleRegistry.h"
#include "engine/World.h"

namespace Registry {
namespace {
engine::HandleRegistry& Handles() { return engine::World::InScope().handles(); }
}  // namespace

ObjectId Acquire() { return Handles().Acquire(); }
void Release(ObjectId id) { Handles().Release(id); }
bool Alive(ObjectId id) { return Handles().Alive(id); }
}  // namespace Registry
