/*
 * Records 16-bit samples into a WAVE file. Open writes a 44-byte header to reserve its place,
 * Write appends after it and counts frames, and Close rewrites the header from that count. Write
 * and Close do nothing while no file is open.
 */
#include "engine/WavWriter.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/Log.h"

namespace engine {

namespace {

void Put16(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

// Low half first: 0x12345678 is stored as 78 56 34 12.
void Put32(uint8_t* p, uint32_t v) {
  Put16(p, v & 0xffff);
  Put16(p + 2, v >> 16);
}

// WAV sizes are 32-bit; longer recordings keep the first 4 GiB readable.
constexpr uint64_t kMaxDataBytes = std::numeric_limits<uint32_t>::max() - 36;

}  // namespace

bool WavWriter::Open(const std::string& path, int sampleRate, int channels) {
  // Finishes an earlier recording while its path, channels and frame count are still in place.
  Close();
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) {
    Log::Warning("Audio: cannot write the audio file '{0}'; the mix is not recorded", path);
    return false;
  }
  path_ = path;
  sampleRate_ = sampleRate;
  channels_ = channels;
  frames_ = 0;
  failed_ = false;
  WriteHeader(0);
  return true;
}

void WavWriter::Write(std::span<const int16_t> samples) {
  if (!file_ || failed_ || samples.empty()) return;
  const uint64_t frameBytes = 2ull * static_cast<uint64_t>(channels_);
  const uint64_t frames = samples.size() / static_cast<uint64_t>(channels_);
  // A block that would pass the limit is dropped whole, which keeps the size within 32 bits for
  // Close.
  if ((frames_ + frames) * frameBytes > kMaxDataBytes) return;
  // Samples go out little-endian whatever the machine.
  std::array<uint8_t, 4096> chunk;
  size_t used = 0;
  for (int16_t s : samples) {
    Put16(chunk.data() + used, static_cast<uint16_t>(s));
    used += 2;
    // The chunk size is even and samples take two bytes, so used lands on it exactly.
    if (used == chunk.size()) {
      failed_ = std::fwrite(chunk.data(), 1, used, file_) != used;
      used = 0;
    }
  }
  if (used > 0 && !failed_) failed_ = std::fwrite(chunk.data(), 1, used, file_) != used;
  if (failed_) Log::Warning("Audio: writing the audio file '{0}' failed; recording stops here", path_);
  else frames_ += frames;
}

void WavWriter::Close() {
  if (!file_) return;
  WriteHeader(static_cast<uint32_t>(frames_ * 2ull * static_cast<uint64_t>(channels_)));
  if (std::fclose(file_) != 0) Log::Warning("Audio: closing the audio file '{0}' failed", path_);
  file_ = nullptr;
}

void WavWriter::WriteHeader(uint32_t dataBytes) {
  std::array<uint8_t, 44> h{};
  const uint32_t blockAlign = 2u * static_cast<uint32_t>(channels_);
  std::copy_n("RIFF", 4, h.begin());
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
  Put32(&h[4], 36 + dataBytes);
  std::copy_n("WAVEfmt ", 8, h.begin() + 8);
  Put32(&h[16], 16);
  Put16(&h[20], 1);  // PCM
  Put16(&h[22], static_cast<uint32_t>(channels_));
  Put32(&h[24], static_cast<uint32_t>(sampleRate_));
  // Bytes per second: 48000 Hz stereo has a block of 4 bytes, giving 192000.
  Put32(&h[28], static_cast<uint32_t>(sampleRate_) * blockAlign);
  Put16(&h[32], blockAlign);
  Put16(&h[34], 16);
  std::copy_n("data", 4, h.begin() + 36);
  Put32(&h[40], dataBytes);
  std::fseek(file_, 0, SEEK_SET);
  std::fwrite(h.data(), 1, h.size(), file_);
  // Returns to the end so that the next samples follow the header instead of overwriting data.
  std::fseek(file_, 0, SEEK_END);
}

}  // namespace engine
