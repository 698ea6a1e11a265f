#pragma once
// How a label's text falls into lines: explicit breaks, and word wrap at the box's width. The renderer draws
// by it and the interface dump measures by it, so what is checked is what is drawn.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace frontend {

inline constexpr size_t kMaxLines = 32;

struct TextLine {
  size_t begin, end;
  float width;
};
using TextLineList = std::array<TextLine, kMaxLines>;

// Decodes one UTF-8 character at text[i], moving i past it; a broken byte reads as U+FFFD.
inline uint32_t NextCodepoint(const char* text, size_t length, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  uint8_t c = byte(i++);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (extra < 0 || i + static_cast<size_t>(extra) > length) return 0xFFFD;
  uint32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if ((byte(i) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

// Fills `lines` and returns how many there are; `advance(codepoint)` is a character's width in pixels and
// `maxWidth` the box's (0 or less: no wrap). A word longer than the box keeps its line and runs over.
template <class Advance>
size_t BreakLines(const char* text, size_t length, float maxWidth, Advance&& advance, TextLineList& lines) {
  size_t count = 0;
  size_t lineBegin = 0, lastSpace = std::string::npos, i = 0;
  float width = 0, widthAtSpace = 0;
  while (i < length && count < kMaxLines) {
    size_t at = i;
    uint32_t cp = NextCodepoint(text, length, i);
    if (cp == '\n') {
      lines[count++] = {lineBegin, at, width};
      lineBegin = i;
      width = 0;
      lastSpace = std::string::npos;
      continue;
    }
    float step = advance(cp);
    if (cp == ' ') {
      lastSpace = at;
      widthAtSpace = width;
    } else if (width + step > maxWidth && lastSpace != std::string::npos && maxWidth > 0) {
      lines[count++] = {lineBegin, lastSpace, widthAtSpace};
      lineBegin = lastSpace + 1;
      width -= widthAtSpace + advance(' ');
      lastSpace = std::string::npos;
    }
    width += step;
  }
  if (count < kMaxLines && lineBegin <= length) lines[count++] = {lineBegin, length, width};
  return count;
}

}  // namespace frontend
