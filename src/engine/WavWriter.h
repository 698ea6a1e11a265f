#pragma once
// Writes 16-bit PCM to a RIFF/WAVE file as it comes; the header's sizes are filled in at Close, so a file
// is valid once closed (a run killed mid-way leaves sizes of 0, which most players still read).

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace engine {

class WavWriter {
 public:
  WavWriter() = default;
  ~WavWriter() { Close(); }
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  // False, with a warning naming the file, when it cannot be created.
  bool Open(const std::string& path, int sampleRate, int channels);
  bool isOpen() const { return file_ != nullptr; }
  // Interleaved samples, a whole number of frames.
  void Write(std::span<const int16_t> samples);
  void Close();
  uint64_t framesWritten() const { return frames_; }

 private:
  void WriteHeader(uint32_t dataBytes);

  std::FILE* file_ = nullptr;
  std::string path_;
  int sampleRate_ = 0;
  int channels_ = 0;
  uint64_t frames_ = 0;
  bool failed_ = false;
};

}  // namespace engine
