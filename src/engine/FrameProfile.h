#pragma once
// Where a frame's time goes, phase by phase, summed over the frames a World runs while one is attached
// (World::SetProfile). Reading the clock costs a few tens of nanoseconds a phase, so a World only reads it
// when someone asked; benchmarks attach one, the game never does.

#include <array>
#include <chrono>
#include <cstddef>

namespace engine {

struct FrameProfile {
  enum Phase : std::size_t {
    SceneLoad,   // a requested scene load, and removals at the end of the frame
    Components,  // Start, FixedUpdate, Update and LateUpdate of components
    Physics,     // the systems' physics steps: Bullet and its notifications
    InputUi,     // the systems' frame start: input latched and routed to the interface's widgets
    Routines,    // routines resumed after frames, seconds and the end of the frame
    Output,      // the systems' frame end: the sound mixed, effects moved, the picture drawn
    kCount
  };
  static constexpr std::array<const char*, kCount> kNames{"scene load", "components", "physics",
                                                          "input and UI", "routines", "sound and output"};

  std::array<double, kCount> seconds{};
  long frames = 0;

  void Clear() { *this = FrameProfile{}; }
};

// Charges the time since the last lap to a phase; does nothing without a profile.
class ProfileLaps {
 public:
  explicit ProfileLaps(FrameProfile* profile) : profile_(profile) {
    if (profile_) last_ = std::chrono::steady_clock::now();
  }
  void To(FrameProfile::Phase phase) {
    if (!profile_) return;
    const auto now = std::chrono::steady_clock::now();
    profile_->seconds[phase] += std::chrono::duration<double>(now - last_).count();
    last_ = now;
  }

 private:
  FrameProfile* profile_;
  std::chrono::steady_clock::time_point last_{};
};

}  // namespace engine
