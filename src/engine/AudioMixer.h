#pragma once
// The World's sound: owns the OpenAL device, one OpenAL source per AudioSource channel, and a buffer per
// clip played. Each frame (EndFrame) the loopback device mixes exactly the frame's unscaled time, so clips
// end on the game's clock; without a device the channels keep their state on a logical clock instead.
//
// The app adds it before building the first scene to choose the output:
//   world.AddSystem<engine::AudioMixer>(engine::AudioSettings{Output::Speakers});
// Anything that needs it before then (tests, a source waking up) gets a loopback mixer from AudioOf. Make it
// outside the systems' own steps: adding a system while the World walks its systems is not safe.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/WavWriter.h"
#include "engine/World.h"

class AudioClip;
class AudioSource;

namespace engine {

struct AudioSettings {
  enum class Output {
    Speakers,  // the default sound card, in real time (window mode)
    Loopback,  // mixed per frame in step with game time (headless), at 44100 Hz when recorded, else lower
    None,      // no device at all: silent, channels keep logical state
  };
  Output output = Output::Loopback;
  // Loopback only: the mix is also written to this WAV file; empty for none.
  std::string wavPath;
};

class AudioMixer final : public WorldSystem {
 public:
  explicit AudioMixer(AudioSettings settings = {});
  ~AudioMixer() override;
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // True when no device is open: nothing is heard, but play state and clip ends still follow the clock.
  bool silent() const { return !device_; }
  bool loopback() const { return device_ && device_->kind() == AudioDevice::Kind::Loopback; }
  int sampleRate() const { return device_ ? device_->sampleRate() : AudioDevice::kRecordingRate; }
  // The stereo frames (interleaved) the loopback device mixed in the last frame; empty otherwise.
  std::span<const int16_t> lastMix() const { return {mix_.data(), mixSamples_}; }
  // Stereo frames mixed since the mixer opened.
  uint64_t framesMixed() const { return framesMixed_; }

  void EndFrame(float dt, float unscaledDt) override;
  // Finishes the WAV file; channels stay usable until the mixer goes.
  void Shutdown() override;

 private:
  friend class ::AudioSource;
  enum class State { Stopped, Playing, Paused };
  struct Channel {
    AudioSource* owner = nullptr;
    unsigned source = 0;
    unsigned buffer = 0;
    // The logical clock of a silent mixer.
    State state = State::Stopped;
    double position = 0;
  };
  struct ClipBuffer {
    uint64_t serial;
    unsigned buffer;
  };

  int Attach(AudioSource& owner);
  void Detach(int channel);
  // Applies volume, pitch and loop from the owner.
  void Configure(int channel);
  // The owner's clip has changed: stops the channel and forgets its buffer.
  void ClipChanged(int channel);
  void Play(int channel);
  void Pause(int channel);
  void UnPause(int channel);
  void Stop(int channel);
  State StateOf(int channel) const;
  float Offset(int channel) const;

  unsigned BufferFor(const AudioClip& clip);
  void Mix(float seconds);
  void AdvanceClocks(float seconds);

  AudioSettings settings_;
  std::unique_ptr<AudioDevice> device_;
  WavWriter wav_;
  std::vector<Channel> channels_;
  std::vector<ClipBuffer> buffers_;
  std::vector<int16_t> mix_;
  size_t mixSamples_ = 0;
  double pendingFrames_ = 0;
  uint64_t framesMixed_ = 0;
};

// The World's mixer, made (loopback, no file) on first use when the app added none.
AudioMixer& AudioOf(World& world);

}  // namespace engine
