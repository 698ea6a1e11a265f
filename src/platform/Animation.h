#pragma once
// Named animation states played on an object: each state samples the pose of the object's parts over its
// length. Colliders on animated parts move with them (the turnstile's bars swing open).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

class Animation : public Component {
 public:
  struct State {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    // Poses the animated object for time t in [0, length].
    std::function<void(Transform& root, float t)> sample;
  };

  // Plays this state from its start when the component becomes active; empty for none.
  std::string playOnStart;

  void AddState(State state);
  // Starts the named state from its beginning; an unknown name logs a warning and changes nothing.
  bool Play(std::string_view name);
  void Stop();
  bool isPlaying() const { return current_ >= 0; }
  bool IsPlaying(std::string_view name) const;

  void OnEnable() override;
  void Update() override;

 private:
  std::vector<State> states_;
  int current_ = -1;
  float time_ = 0;
};
