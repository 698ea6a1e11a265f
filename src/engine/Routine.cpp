// The platform's routine calls, answered by the running World's scheduler.
#include "platform/Routine.h"

#include "engine/Scheduler.h"
#include "engine/World.h"

namespace {
engine::Scheduler& scheduler() { return engine::World::InScope().scheduler(); }
}  // namespace

// The order matters: scheduler() needs a World in scope, so AnyInScope() has to be asked before
// it.
bool RoutineHandle::Running() const { return id != 0 && engine::World::AnyInScope() && scheduler().Running(id); }

// Returning false resumes the awaiting coroutine at once, so awaiting a routine that has ended
// costs no wait.
bool RoutineHandle::await_suspend(coro::coroutine_handle<> h) const {
  if (!Running()) return false;
  auto typed = Routine::Handle::from_address(h.address());
  typed.promise().wait = {WaitState::Kind::Routine, 0, 0, id};
  return true;
}

bool Routine::Awaiter::await_suspend(coro::coroutine_handle<promise_type> parent) {
  // The child may already have ended when StartChild returns; the parent then goes on without
  // suspending, as nothing would be left to wait for.
  started = scheduler().StartChild(child, parent);
  if (!started.Running()) return false;
  parent.promise().wait = {WaitState::Kind::Routine, 0, 0, started.id};
  return true;
}

namespace Routines {
RoutineHandle Start(Routine routine, ObjectId owner) {
  return scheduler().Start(routine.Release(), owner, {});
}
RoutineHandle StartFree(Routine routine) { return scheduler().Start(routine.Release(), {}, {}); }
void Stop(RoutineHandle handle) {
  if (handle.id && engine::World::AnyInScope()) scheduler().Stop(handle.id);
}
}  // namespace Routines

namespace Wait::detail {
// Stores a deadline, not a duration: 2 seconds asked for at time 12.5 gives until = 14.5. Kinds
// without a clock get 0.
void Suspend(WaitState& w, WaitState::Kind kind, double seconds) {
  const engine::World& world = engine::World::InScope();
  w.kind = kind;
  w.frame = world.frameCount();
  w.routine = 0;
  w.until = kind == WaitState::Kind::Seconds           ? world.time() + seconds
            : kind == WaitState::Kind::SecondsRealtime ? world.unscaledTime() + seconds
                                                       : 0;
}
}  // namespace Wait::detail
