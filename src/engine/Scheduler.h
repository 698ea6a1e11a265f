#pragma once
// Runs routines for the World. A routine belongs to an object (and the component that started it) or is a
// free task. Stopping never destroys a coroutine that is executing: it is marked and swept once no routine
// is running.

#include <cstdint>
#include <vector>

#include "platform/Routine.h"

namespace engine {

class Scheduler {
 public:
  ~Scheduler();
  // Adopts the coroutine and runs it to its first wait. `owner`/`component` are none for a free task.
  RoutineHandle Start(Routine::Handle h, ObjectId owner, ObjectId component);
  // Starts `child` for the routine `parent` (same owner); the parent is told to wait for it.
  RoutineHandle StartChild(Routine::Handle child, Routine::Handle parent);
  bool Running(uint32_t id) const;
  void Stop(uint32_t id);
  void StopOwnedBy(ObjectId owner);
  void StopStartedBy(ObjectId component);
  void StopFree();
  void StopAll();
  // Phase 6: routines waiting for a later frame, game seconds, real seconds or another routine.
  void ResumeTimed(double gameTime, double realTime, uint64_t frame);
  // Phase 9: routines waiting for the end of the frame (and those whose awaited routine has ended).
  void ResumeEndOfFrame();
  size_t Count() const { return tasks_.size(); }

 private:
  struct Task {
    uint32_t id;
    Routine::Handle h;
    ObjectId owner;
    ObjectId component;
    bool free;
    bool dead;
  };
  template <class Ready>
  void ResumeWhere(Ready ready);
  void Resume(size_t index);
  void Sweep();
  const Task* Find(uint32_t id) const;
  Task* FindByHandle(Routine::Handle h);

  std::vector<Task> tasks_;
  uint32_t nextId_ = 1;
  int depth_ = 0;
};

}  // namespace engine
