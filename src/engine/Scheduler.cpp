/*
 * Keeps every coroutine as a task, runs it from one wait to the next and, in the two resume
 * phases, picks those whose wait is over. The wait itself stands in the coroutine's promise,
 * written when it suspends and cleared by Resume before it runs on. Finishing or stopping only
 * marks a task dead; Sweep destroys and erases it once depth_ is back to zero. Indexes into tasks_
 * thus stay valid while running routines start or stop others, but references may not, since the
 * vector can grow.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/World.h"
#include "platform/Log.h"

namespace engine {

Scheduler::~Scheduler() {
  for (Task& t : tasks_) t.h.destroy();
}

RoutineHandle Scheduler::Start(Routine::Handle h, ObjectId owner, ObjectId component) {
  if (!h) return {};
  uint32_t id = nextId_++;
  tasks_.push_back({id, h, owner, component, owner == ObjectId{}, false});
  Resume(tasks_.size() - 1);
  Sweep();
  // A routine that ended during its first run yields id 0, which callers read as not running.
  return {Running(id) ? id : 0};
}

RoutineHandle Scheduler::StartChild(Routine::Handle child, Routine::Handle parent) {
  Task* p = FindByHandle(parent);
  if (!p) return Start(child, {}, {});
  // The owner and component are passed by value, so p may dangle once Start grows the vector.
  return Start(child, p->owner, p->component);
}

const Scheduler::Task* Scheduler::Find(uint32_t id) const {
  for (const Task& t : tasks_)
    if (t.id == id) return &t;
  return nullptr;
}

Scheduler::Task* Scheduler::FindByHandle(Routine::Handle h) {
  for (Task& t : tasks_)
    if (t.h == h && !t.dead) return &t;
  return nullptr;
}

bool Scheduler::Running(uint32_t id) const {
  const Task* t = Find(id);
  return t && !t->dead;
}

void Scheduler::Stop(uint32_t id) {
  for (Task& t : tasks_)
    if (t.id == id) t.dead = true;
  Sweep();
}

void Scheduler::StopOwnedBy(ObjectId owner) {
  for (Task& t : tasks_)
    if (!t.free && t.owner == owner) t.dead = true;
  Sweep();
}

void Scheduler::StopStartedBy(ObjectId component) {
  for (Task& t : tasks_)
    if (!t.free && t.component == component) t.dead = true;
  Sweep();
}

void Scheduler::StopFree() {
  for (Task& t : tasks_)
    if (t.free) t.dead = true;
  Sweep();
}

void Scheduler::StopAll() {
  for (Task& t : tasks_) t.dead = true;
  Sweep();
}

void Scheduler::Resume(size_t index) {
  ++depth_;
  Routine::Handle h = tasks_[index].h;
  h.promise().wait = {};
  h.resume();
  // The vector may have grown while the routine ran; find the task again by its handle.
  if (h.done()) {
    uint32_t finished = 0;
    for (Task& t : tasks_)
      if (t.h == h) { t.dead = true; finished = t.id; }
    // A routine waiting for this one carries on at once, in the same phase.
    for (size_t i = 0; i < tasks_.size(); ++i) {
      const WaitState& w = tasks_[i].h.promise().wait;
      // Nested resumes may append tasks but cannot erase any while depth_ is above zero, so i
      // stays valid.
      if (!tasks_[i].dead && w.kind == WaitState::Kind::Routine && w.routine == finished) Resume(i);
    }
  }
  --depth_;
}

template <class Ready>
void Scheduler::ResumeWhere(Ready ready) {
  // Fixing the count first leaves routines started during this pass for a later one.
  size_t n = tasks_.size();
  for (size_t i = 0; i < n && i < tasks_.size(); ++i) {
    if (tasks_[i].dead) continue;
    const WaitState& w = tasks_[i].h.promise().wait;
    // This also frees routines whose awaited routine was stopped, since only a normal finish wakes
    // them directly in Resume.
    bool go = w.kind == WaitState::Kind::Routine ? !Running(w.routine) : ready(w);
    if (go) Resume(i);
  }
  Sweep();
}

void Scheduler::ResumeTimed(double gameTime, double realTime, uint64_t frame) {
  ResumeWhere([&](const WaitState& w) {
    // A wait begun in frame 10 cannot end before frame 11, even one of zero seconds.
    if (w.frame >= frame) return false;
    switch (w.kind) {
      case WaitState::Kind::NextFrame: return true;
      case WaitState::Kind::Seconds: return gameTime >= w.until;
      case WaitState::Kind::SecondsRealtime: return realTime >= w.until;
      default: return false;
    }
  });
}

void Scheduler::ResumeEndOfFrame() {
  ResumeWhere([](const WaitState& w) { return w.kind == WaitState::Kind::EndOfFrame; });
}

void Scheduler::Sweep() {
  // Destroying a coroutine that is not suspended is undefined, so nested calls leave the dead
  // tasks to the outermost one.
  if (depth_ > 0) return;
  for (Task& t : tasks_)
    if (t.dead) t.h.destroy();
  std::erase_if(tasks_, [](const Task& t) { return t.dead; });
}

}  // namespace engine
