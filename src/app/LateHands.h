#pragma once
// What a person's hands do with a decision: it is taken once a beat, and reaches the hands a reaction time later.
// A short queue holds the decisions on their way, oldest first; a full queue hands its oldest over at once.
// Shared by the newcomer pilots' keys and thumb, which differ only in what a decision is and does.

#include <array>
#include <cstddef>

namespace app {

template <class Decision>
class LateHands {
 public:
  // `phase` (0 up to `beat`): how far into the first beat the first decision is taken, so two players do not
  // decide on the same beat.
  LateHands(double reaction, double beat, double phase) : reaction_(reaction), beat_(beat), phase_(phase) {}

  // At game time `now`: when a beat has come, `decide()` makes the decision that is sent on its way; every
  // decision that has arrived by now is handed to `arrive` in turn. Call once per frame.
  template <class Decide, class Arrive>
  void Tick(double now, Decide decide, Arrive arrive) {
    if (nextDecision_ < 0) nextDecision_ = now + phase_;
    if (now >= nextDecision_) {
      if (count_ == queue_.size()) arrive(Pop());
      queue_[(first_ + count_) % queue_.size()] = {now + reaction_, decide()};
      ++count_;
      nextDecision_ += beat_;
      // After a stall (a pause, a slow frame) the beat starts again from now instead of deciding in a burst.
      if (nextDecision_ <= now) nextDecision_ = now + beat_;
    }
    while (count_ > 0 && queue_[first_].at <= now) arrive(Pop());
  }
  // Forgets the decisions on their way; the next Tick starts a new beat.
  void Forget() {
    count_ = 0;
    first_ = 0;
    nextDecision_ = -1;
  }

 private:
  struct Sent {
    double at = 0;
    Decision decision{};
  };
  Decision Pop() {
    const Decision d = queue_[first_].decision;
    first_ = (first_ + 1) % queue_.size();
    --count_;
    return d;
  }

  double reaction_, beat_, phase_;
  // A reaction time holds a few beats' worth.
  std::array<Sent, 8> queue_{};
  size_t first_ = 0;
  size_t count_ = 0;
  double nextDecision_ = -1;
};

}  // namespace app
