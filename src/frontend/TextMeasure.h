#pragma once
// The size a label's text takes when drawn, from the same fonts and the same line breaking as the renderer,
// without a window: for the interface dump and the layout checks made with it.

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "platform/Math.h"

namespace frontend {

class TextMeasure {
 public:
  TextMeasure();
  TextMeasure(const TextMeasure&) = delete;
  TextMeasure& operator=(const TextMeasure&) = delete;
  ~TextMeasure();

  // False (logged) when the fonts are missing; every size then reads as zero.
  bool ok() const { return faces_[1] != nullptr; }
  // Width of the widest line and height of the block, in pixels, for text wrapped at `boxWidth` pixels.
  Vec2 Measure(std::string_view text, float boxWidth, int pixelSize, bool bold);
  // The size a label is drawn at when the player asks for larger text: `wanted` where the text still fits its
  // `box` (pixels) there, else the largest size down to `normal` that does. A box too small even at `normal`
  // keeps `normal`, so the layout checks see it run over.
  int FitPixelSize(std::string_view text, Vec2 box, int normal, int wanted, bool bold);

 private:
  float Advance(uint32_t codepoint, int pixelSize, bool bold);

  void* library_ = nullptr;
  void* faces_[2] = {nullptr, nullptr};
  std::unordered_map<uint64_t, float> advances_;
};

}  // namespace frontend
