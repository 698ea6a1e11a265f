/*
 * Connects a component to its object, World and scheduler. Apart from SetEnabled and
 * StopCoroutine, these methods need an owner.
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
  // Not yet on an object: it wakes with the flag it has then.
  if (owner_) owner_->world().OnEnabledChanged(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  // An inactive object gets a warning and an empty handle.
  if (!owner_->activeInHierarchy()) {
    Log::Warning("Routine not started: '{0}' is inactive", owner_->name());
    return {};
  }
  // Tagged with both ids; the component's own is what StopAllCoroutines later stops by.
  return owner_->world().scheduler().Start(routine.Release(), owner_->Id(), Id());
}

void Component::StopCoroutine(RoutineHandle handle) { Routines::Stop(handle); }
void Component::StopAllCoroutines() { owner_->world().scheduler().StopStartedBy(Id()); }
