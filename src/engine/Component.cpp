/*
 * Forwards a component's calls to its owner and the running World. A routine is started under two
 * ids, the object's and the component's, and StopAllCoroutines passes the component's.
 */
#include "platform/Component.h"

#include "engine/Scheduler.h"
#include "engine/World.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

using engine::World;

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }

void Component::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  World::Current().OnEnabledChanged(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  if (!owner_->activeInHierarchy()) {
    Log::Warning("Routine not started: '{0}' is inactive", owner_->name());
    return {};
  }
  // Release gives the routine up to the scheduler; on the early return above, the parameter still
  // owns it.
  return World::Current().scheduler().Start(routine.Release(), owner_->Id(), Id());
}

void Component::StopCoroutine(RoutineHandle handle) { Routines::Stop(handle); }
void Component::StopAllCoroutines() { World::Current().scheduler().StopStartedBy(Id()); }
