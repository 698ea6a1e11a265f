#include "platform/Text.h"

#include <charconv>
#include <cstdio>

namespace Text {
std::string ToText(bool v) { return v ? "True" : "False"; }
std::string ToText(int v) { return std::to_string(v); }
std::string ToText(long v) { return std::to_string(v); }
std::string ToText(long long v) { return std::to_string(v); }
std::string ToText(unsigned v) { return std::to_string(v); }
std::string ToText(unsigned long v) { return std::to_string(v); }
std::string ToText(unsigned long long v) { return std::to_string(v); }

std::string ToText(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string ToText(double v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string FormatList(std::string_view pattern, const std::string* args, int count) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{') {
      size_t close = pattern.find('}', i);
      int index = 0;
      if (close != std::string_view::npos && close > i + 1) {
        auto r = std::from_chars(pattern.data() + i + 1, pattern.data() + close, index);
        if (r.ec == std::errc() && r.ptr == pattern.data() + close && index >= 0 && index < count) {
          out += args[index];
          i = close;
          continue;
        }
      }
    }
    out += pattern[i];
  }
  return out;
}
}  // namespace Text
