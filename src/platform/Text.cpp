/*
 * Turns numbers and booleans into text and fills numbered placeholders with the results. Format in
 * the header converts its arguments through the ToText overloads, then hands the finished strings
 * to FormatList, which only splices them in. Floating-point text comes from to_chars where the
 * library offers it, otherwise from a search over printf precisions.
 */
#include "platform/Text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Text {
std::string ToText(bool v) { return v ? "True" : "False"; }
std::string ToText(int v) { return std::to_string(v); }
std::string ToText(long v) { return std::to_string(v); }
std::string ToText(long long v) { return std::to_string(v); }
std::string ToText(unsigned v) { return std::to_string(v); }
std::string ToText(unsigned long v) { return std::to_string(v); }
std::string ToText(unsigned long long v) { return std::to_string(v); }

#ifdef __cpp_lib_to_chars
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
#else
namespace {
// The shortest text that reads back as the same value, for C++ libraries (the browser build's) that cannot
// write floating-point numbers with to_chars.
template <class T>
std::string Shortest(T v, int maxDigits) {
  char buf[40];
  for (int digits = 1;; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
    // "%g" writes ten as 1e+01 at one digit: a figure of everyday size waits for the digits that spell it out.
    const bool everyday = std::fabs(static_cast<double>(v)) >= 1e-4 && std::fabs(static_cast<double>(v)) < 1e15;
    const bool spelt = !everyday || std::strchr(buf, 'e') == nullptr;
    // The cast back to T matters for floats: 0.1f passes at one digit, though the double 0.1
    // differs from it. NaN equals nothing, so only the digit limit ends its loop.
    if (digits >= maxDigits || (spelt && static_cast<T>(std::strtod(buf, nullptr)) == v)) return buf;
  }
}
}  // namespace

std::string ToText(float v) { return Shortest(v, 9); }
std::string ToText(double v) { return Shortest(v, 17); }
#endif

std::string Decimal(double v, int decimals) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  std::string text = buf;
  // Without a point the zeros are significant: 10 at no decimals must not become "1".
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // A small negative such as -0.001 at two decimals prints "-0.00" and trims to "-0".
  return text == "-0" ? "0" : text;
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
        // The number must fill the braces, so "{1x}" stays text.
        if (r.ec == std::errc() && r.ptr == pattern.data() + close && index >= 0 && index < count) {
          out += args[index];
          // Inserted text is not scanned again, so braces inside an argument survive.
          i = close;
          continue;
        }
      }
    }
    // Only this one character is copied, so "{{0}" with "Coin" gives "{Coin".
    out += pattern[i];
  }
  return out;
}
}  // namespace Text
