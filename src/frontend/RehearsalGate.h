#pragma once
// A renderer's side of a rehearsal (drawing once in its first picture's states from another context, on
// another thread, so the driver builds their code beside the window's own draw): it hands out the task, and
// holds the renderer back, before its first draw with what the task uses, until the task has run or been
// dropped. A program in use by two contexts at once is not safe.

#include <future>
#include <utility>

namespace frontend {

class RehearsalGate {
 public:
  template <class Draw>
  std::packaged_task<void()> Task(Draw draw) {
    std::packaged_task<void()> task(std::move(draw));
    done_ = task.get_future();
    return task;
  }
  // At once when no task was handed out or it is done.
  void Wait() {
    if (!done_.valid()) return;
    done_.wait();
    done_ = {};
  }

 private:
  std::future<void> done_;
};

}  // namespace frontend
