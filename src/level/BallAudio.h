#pragma once
// The ball's rolling sound: "Move" on platforms, "Rails" on rails, its pitch rising with the ball's speed.
// Off the ground the ball controller silences it; the next landing starts it again.

#include "platform/AudioSource.h"
#include "platform/Collision.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Rigidbody.h"

class BallAudio : public Component {
 public:
  Ref<Rigidbody> body;
  // The pitch last applied.
  float pitch = 0;
  // The rolling sound playing now; none until the first landing.
  Ref<AudioSource> current;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  // Stops `other`, (re)starts `sound` and rolls it from pitch 0.
  void Roll(const char* sound, const char* other);
};
