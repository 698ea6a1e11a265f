/*
 * Holds 16-bit samples with a serial drawn from an atomic counter, so clips built on different
 * threads still get distinct ones.
 */
#include "platform/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {
std::atomic<uint64_t> nextSerial{1};
}  // namespace

AudioClip::AudioClip(std::string name, int frequency, std::vector<int16_t> samples)
    : name_(std::move(name)), frequency_(std::max(frequency, 1)), samples_(std::move(samples)),
      serial_(nextSerial++) {}

std::shared_ptr<AudioClip> AudioClip::FromFloats(std::string name, int frequency, std::span<const float> samples) {
  std::vector<int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
    // Clamping first keeps the product within int16_t: 1.5 becomes 32767 and -1 becomes -32767.
    return static_cast<int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
  });
  return std::make_shared<AudioClip>(std::move(name), frequency, std::move(pcm));
}
