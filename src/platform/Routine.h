#pragma once
// Routines: C++20 coroutines resumed by the engine's frame loop.
//
//   Routine Blink() { while (true) { co_await Wait::Seconds(0.5f); Toggle(); } }
//   StartCoroutine(Blink());
//
// Starting a routine runs it up to its first wait. Waits in game seconds stand still while the time scale
// is 0; real-time waits do not. A routine waits for another with `co_await Other();` (started at once, same
// owner) or `co_await handle;`.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/Coroutine.h"
#include "platform/Ref.h"

struct WaitState {
  enum class Kind : uint8_t { None, Seconds, SecondsRealtime, NextFrame, EndOfFrame, Routine };
  Kind kind = Kind::None;
  double until = 0;         // game or real seconds, for the timed kinds
  uint64_t frame = 0;       // frame in which the wait began: nothing but end-of-frame resumes in that frame
  uint32_t routine = 0;     // the routine waited for
};

// Identifies a started routine; reads as finished once it has ended or been stopped. A routine may
// `co_await handle;` to wait for it.
struct RoutineHandle {
  uint32_t id = 0;
  bool Running() const;
  bool await_ready() const noexcept { return !Running(); }
  bool await_suspend(coro::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }
    // Routine frames come from a pool, so starting a routine during play (a coin's pick-up, a countdown)
    // allocates nothing once the pool has warmed up.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { Reset(); h_ = std::exchange(o.h_, {}); }
    return *this;
  }
  ~Routine() { Reset(); }
  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(h_, {}); }

  // `co_await Child();` starts the child with the waiting routine's owner and waits for it to end.
  struct Awaiter {
    Handle child;
    RoutineHandle started{};
    bool await_ready() const noexcept { return false; }
    bool await_suspend(coro::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() && { return Awaiter{Release()}; }

 private:
  explicit Routine(Handle h) : h_(h) {}
  void Reset() { if (h_) h_.destroy(); h_ = {}; }
  Handle h_;
};

namespace Routines {
// Starts a routine that belongs to the object `owner` (ends when it is deactivated or removed).
RoutineHandle Start(Routine routine, ObjectId owner);
// Starts a free task: it belongs to no object and ends when it finishes or the scene is unloaded.
RoutineHandle StartFree(Routine routine);
void Stop(RoutineHandle handle);
}  // namespace Routines

namespace Wait {
namespace detail {
void Suspend(WaitState& w, WaitState::Kind kind, double seconds);
}
struct Timed {
  WaitState::Kind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<Routine::promise_type> h) const {
    detail::Suspend(h.promise().wait, kind, seconds);
  }
  void await_resume() const noexcept {}
};
// Resumes once `s` seconds of game time have passed (and never in the same frame).
inline Timed Seconds(double s) { return {WaitState::Kind::Seconds, s}; }
// Resumes once `s` seconds of unscaled time have passed.
inline Timed SecondsRealtime(double s) { return {WaitState::Kind::SecondsRealtime, s}; }
// Resumes in the next frame, after its Updates.
inline Timed NextFrame() { return {WaitState::Kind::NextFrame, 0}; }
// Resumes at the end of this frame, after drawing, before removals take effect.
inline Timed EndOfFrame() { return {WaitState::Kind::EndOfFrame, 0}; }
}  // namespace Wait
