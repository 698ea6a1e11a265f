#pragma once
// A sound's samples: mono 16-bit PCM at its own rate. Clips are shared by every source that plays them and
// are immutable once made; the audio device copies one into a buffer of its own the first time it is played.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class AudioClip {
 public:
  AudioClip(std::string name, int frequency, std::vector<int16_t> samples);
  // Converts floats in [-1, 1] to 16-bit samples; values outside are clamped.
  static std::shared_ptr<AudioClip> FromFloats(std::string name, int frequency, std::span<const float> samples);

  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  // Sample frames per second.
  int frequency() const { return frequency_; }
  int sampleCount() const { return static_cast<int>(samples_.size()); }
  // Duration in seconds at pitch 1.
  float length() const { return frequency_ > 0 ? static_cast<float>(samples_.size()) / frequency_ : 0.f; }
  const std::vector<int16_t>& samples() const { return samples_; }
  // Unique per clip for the whole run (never reused), so devices can cache their buffer copies by it.
  uint64_t serial() const { return serial_; }

 private:
  std::string name_;
  int frequency_;
  std::vector<int16_t> samples_;
  uint64_t serial_;
};
