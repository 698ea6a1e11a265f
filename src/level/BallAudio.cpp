/*
 * A collision with a tagged surface picks one of two sounds, and every frame the chosen source's
 * pitch follows the body's speed.
 */
#include "level/BallAudio.h"

#include <algorithm>

#include "audio/AudioSystem.h"
#include "platform/GameObject.h"

namespace {
constexpr float kMaxPitch = 2;
}

void BallAudio::Start() { body = gameObject().GetComponent<Rigidbody>(); }

void BallAudio::Update() {
  if (!current || !body) return;
  float speed = body->velocity().Magnitude();
  if (speed <= 0) return;
  // Speed is used directly as pitch up to the cap: 1.5 gives 1.5, 5 gives 2.
  pitch = std::min(speed, kMaxPitch);
  current->SetPitch(pitch);
}

void BallAudio::OnCollisionEnter(const Collision& collision) {
  if (!collision.gameObject) return;
  if (collision.gameObject->CompareTag("Platform")) Roll("Move", "Rails");
  else if (collision.gameObject->CompareTag("Rails")) Roll("Rails", "Move");
}

void BallAudio::Roll(const char* sound, const char* other) {
  AudioSystem* audio = AudioSystem::Instance.Get();
  if (!audio) return;
  audio->StopSound(other);
  audio->PlaySound(sound);
  current = audio->GetSource(sound);
  // Silent start; Update raises the pitch once the body moves.
  if (current) current->SetPitch(0);
}
