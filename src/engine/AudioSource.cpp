/*
 * Forwards a source's settings and play commands to the World's mixer, which knows the source by a
 * channel number. Awake takes mixer and channel together, and Detach gives both up. Without a
 * mixer the setters only store their value, the commands do nothing, and the queries answer not
 * playing, not paused and time zero.
 */
#include "platform/AudioSource.h"

#include <algorithm>

#include "engine/AudioMixer.h"
#include "engine/World.h"

// Harmless after OnDestroy, because the first Detach cleared the mixer pointer.
AudioSource::~AudioSource() { Detach(); }

void AudioSource::Detach() {
  if (mixer_) mixer_->Detach(channel_);
  mixer_ = nullptr;
  channel_ = -1;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  clip_ = std::move(clip);
  if (mixer_) mixer_->ClipChanged(channel_);
}

// A setting set again to what it is (the ball's pitch at its cap, every frame) does not reach OpenAL, which
// would otherwise recompute the voice and fade it to the gains it already has.
void AudioSource::SetVolume(float volume) {
  // Clamped before the comparison, so 1.5 on a source already at 1 counts as no change.
  const float v = std::clamp(volume, 0.f, 1.f);
  if (v == volume_) return;
  volume_ = v;
  if (mixer_) mixer_->Configure(channel_);
}

void AudioSource::SetPitch(float pitch) {
  const float p = std::clamp(pitch, 0.f, 8.f);
  if (p == pitch_) return;
  pitch_ = p;
  if (mixer_) mixer_->Configure(channel_);
}

void AudioSource::SetLoop(bool loop) {
  if (loop == loop_) return;
  loop_ = loop;
  if (mixer_) mixer_->Configure(channel_);
}

void AudioSource::Play() {
  if (mixer_ && isActiveAndEnabled()) mixer_->Play(channel_);
}

void AudioSource::Pause() {
  if (mixer_ && isActiveAndEnabled()) mixer_->Pause(channel_);
}

void AudioSource::UnPause() {
  if (mixer_ && isActiveAndEnabled()) mixer_->UnPause(channel_);
}

void AudioSource::Stop() {
  // No active check here, unlike the other commands: OnDisable relies on this whatever the active
  // flags say by then.
  if (mixer_) mixer_->Stop(channel_);
}

bool AudioSource::isPlaying() const {
  return mixer_ && mixer_->StateOf(channel_) == engine::AudioMixer::State::Playing;
}

bool AudioSource::isPaused() const {
  return mixer_ && mixer_->StateOf(channel_) == engine::AudioMixer::State::Paused;
}

float AudioSource::time() const { return mixer_ ? mixer_->Offset(channel_) : 0.f; }

void AudioSource::Awake() {
  // A repeated Awake keeps the channel it has instead of attaching twice.
  if (!mixer_) {
    mixer_ = &engine::AudioOf(gameObject().world());
    channel_ = mixer_->Attach(*this);
  }
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Detach(); }
