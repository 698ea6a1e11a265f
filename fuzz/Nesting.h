#pragma once
// Random bytes seldom nest deep, and a few kilobytes cannot nest deep enough to matter, yet deep nesting is
// what a reader's depth limit is there for (printing or copying a value recurses as deep as it nests). An
// input that starts with the byte 0x01 is taken as a request: the next byte gives a depth in thousands, and
// the rest is put inside that many arrays, between `open` and `close`. Any other input is used as it is.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline std::string Nested(const std::uint8_t* data, std::size_t size, std::string_view open = "",
                          std::string_view close = "") {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (size < 2 || data[0] != 0x01) return std::string(bytes);
  const std::size_t depth = std::size_t{data[1]} * 1000;
  std::string text(open);
  text.append(depth, '[');
  text.append(bytes.substr(2));
  text.append(depth, ']');
  text.append(close);
  return text;
}
