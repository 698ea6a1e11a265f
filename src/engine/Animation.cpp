/*
 * Plays one named state at a time by calling its sample function with the transform and the
 * current time. Play selects the state and applies its pose at time 0, and Update advances time_
 * until the state loops or ends. current_ indexes states_, with -1 meaning nothing plays.
 */
#include "platform/Animation.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

void Animation::AddState(State state) { states_.push_back(std::move(state)); }

bool Animation::Play(std::string_view name) {
  auto it = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.name == name; });
  if (it == states_.end()) {
    Log::Warning("Animation state '{0}' not found on {1}", name, gameObject().name());
    return false;
  }
  current_ = static_cast<int>(it - states_.begin());
  time_ = 0;
  if (it->sample) it->sample(transform(), 0);
  return true;
}

bool Animation::IsPlaying(std::string_view name) const {
  return current_ >= 0 && states_[static_cast<size_t>(current_)].name == name;
}

void Animation::Stop() { current_ = -1; }

void Animation::OnEnable() {
  if (!playOnStart.empty() && current_ < 0) Play(playOnStart);
}

void Animation::Update() {
  if (current_ < 0) return;
  const State& s = states_[static_cast<size_t>(current_)];
  time_ += Time::deltaTime();
  if (time_ >= s.length) {
    if (s.loop && s.length > 0) {
      // Keeps the overshoot: with length 2, a time of 2.1 continues at 0.1.
      time_ = std::fmod(time_, s.length);
    } else {
      time_ = s.length;
      // The last sample below still runs, leaving the object in the end pose.
      current_ = -1;
    }
  }
  if (s.sample) s.sample(transform(), time_);
}
