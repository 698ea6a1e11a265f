#pragma once
// The OpenAL device and its context. Speakers: the default output device, mixing in real time on its own.
// Loopback: an OpenAL Soft loopback device that mixes only when asked, so headless runs hear exactly the
// game time that passed. It mixes in float and the samples are turned into 16-bit here: OpenAL Soft dithers
// its own 16-bit output, which cost more than the mix itself. The context is made current when opened; one
// device is open at a time.
//
// A loopback mix that nobody hears (no recording) runs at kUnheardRate: the game reads back only its sources'
// play state, and at a fifth of the recording rate a 60 Hz frame is still a whole number of samples (147) and
// a 44100 Hz clip a whole five samples per mixed one, so sources end on the same frame as at 44100 Hz (the
// mixer's clip buffers say how).

#include <AL/alc.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioDevice {
 public:
  enum class Kind { Speakers, Loopback };
  static constexpr int kRecordingRate = 44100;
  static constexpr int kUnheardRate = kRecordingRate / 5;
  static constexpr int kLoopbackChannels = 2;

  // None, after one warning line, when there is no sound card or OpenAL lacks the loopback extension.
  // `loopbackRate` is the loopback device's mixing rate; the speakers keep their own.
  static std::unique_ptr<AudioDevice> Open(Kind kind, int loopbackRate = kRecordingRate);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  Kind kind() const { return kind_; }
  int sampleRate() const { return rate_; }
  // Loopback only: mixes the next `frames` stereo frames into `out` (interleaved 16-bit).
  void Render(int16_t* out, int frames);

 private:
  using RenderFn = void (*)(ALCdevice*, void*, int);
  AudioDevice(Kind kind, ALCdevice* device, ALCcontext* context, int rate, RenderFn render);

  Kind kind_;
  ALCdevice* device_;
  ALCcontext* context_;
  int rate_;
  RenderFn render_;
  // The float mix before it becomes 16-bit; sized for a quarter-second frame, a longer hitch grows it once.
  std::vector<float> scratch_;
};

}  // namespace engine
