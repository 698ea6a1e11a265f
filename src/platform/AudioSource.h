#pragma once
// A playback channel on an object: one clip, its volume, pitch and loop flag, and play/pause/stop.
//
// Play rule: a stopped source starts its clip from the beginning, a playing one restarts from the
// beginning, a paused one resumes where it was paused.
// Switched off (component disabled, or its object inactive): the source stops and stays silent; Play,
// UnPause and Pause are ignored until it is active again. playOnAwake plays it each time it becomes active.
// Volume and pitch changes are heard at once, also while playing. Is-playing turns false when a clip that
// does not loop has played to its end, in step with the frame clock (real time on a sound card, the frames'
// unscaled time headless, and a logical clock when the game runs without sound).

#include <memory>

#include "platform/AudioClip.h"
#include "platform/Component.h"

namespace engine { class AudioMixer; }

class AudioSource final : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Stops the source: a new clip always starts from its beginning.
  void SetClip(std::shared_ptr<AudioClip> clip);
  float volume() const { return volume_; }
  // Clamped to [0, 1].
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  // Playback speed (1 = as recorded, 2 = an octave up); clamped to [0, 8]. At 0 the clip stands still.
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  void Play();
  void Pause();
  void UnPause();
  void Stop();
  // False while paused or stopped.
  bool isPlaying() const;
  bool isPaused() const;
  // Playback position in seconds within the clip (0 when stopped).
  float time() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class engine::AudioMixer;
  void Detach();

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.f;
  float pitch_ = 1.f;
  bool loop_ = false;
  bool playOnAwake_ = false;
  engine::AudioMixer* mixer_ = nullptr;
  int channel_ = -1;
};
