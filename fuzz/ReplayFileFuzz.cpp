// Any bytes as a recorded run (a file in the replays folder, or one named to `rollway replay`): refused with a
// message or read, never a crash, a sanitizer report or an exception; whatever is read is within the bounds
// the players of a run count on (the sound mixer sizes its buffer by a frame's length, the ghost walks every
// frame), so a read recording cannot make them ask for unbounded memory or time.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "app/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto replay = app::ParseReplay(std::span(data, size), "fuzz.run", error);
  // Exactly one of the two: a recording, or the reason there is none.
  if (replay.has_value() == !error.empty()) __builtin_trap();
  if (!replay) return 0;
  if (replay->frames.size() > app::kMaxReplayFrames) __builtin_trap();
  double runTime = 0;
  for (const app::ReplayFrame& frame : replay->frames) {
    if (!(frame.dt >= app::kShortestFrame && frame.dt <= app::kLongestFrame)) __builtin_trap();
    if (frame.events.size() > app::kMaxFrameEvents) __builtin_trap();
    if (frame.hasBall && !(std::isfinite(frame.ball.x) && std::isfinite(frame.ball.y) && std::isfinite(frame.ball.z)))
      __builtin_trap();
    runTime += frame.dt;
  }
  if (const auto& end = replay->end) {
    if (end->frames != replay->frames.size() || !(end->time >= 0 && end->time <= runTime * 1.001 + 0.01))
      __builtin_trap();
  }
  return 0;
}
