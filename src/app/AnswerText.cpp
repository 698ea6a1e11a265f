/*
 * Builds JSON text by appending to one string. Calls that add a value or a key go through Separate
 * first, which decides from the current depth and the last call whether a comma is due. The caller
 * keeps the order: Clear before a new answer, Key before each member's value, and an End for each
 * Begin. Nothing here checks that nesting.
 */
#include "app/AnswerText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace app {

// Only the outermost flag needs resetting, because Open clears the flag of a deeper level as it
// enters it.
void AnswerText::Clear() {
  text_.clear();
  depth_ = 0;
  filled_[0] = false;
  afterKey_ = false;
}

// For {"a":1,"b":2}, the key a finds the level empty and writes no comma, 1 consumes afterKey_,
// and the key b finds the level filled and writes one.
void AnswerText::Separate() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (filled_[depth_]) text_ += ',';
  filled_[depth_] = true;
}

void AnswerText::Open(char bracket) {
  Separate();
  text_ += bracket;
  if (depth_ + 1 < kMaxDepth) ++depth_;
  // The parent was marked filled by Separate before the depth changed; the new level starts empty,
  // so its first value gets no comma.
  filled_[depth_] = false;
}

AnswerText& AnswerText::Key(std::string_view name) {
  Separate();
  text_ += '"';
  text_ += name;
  text_ += "\":";
  afterKey_ = true;
  return *this;
}

void AnswerText::Close(char bracket) {
  text_ += bracket;
  if (depth_ > 0) --depth_;
}

AnswerText& AnswerText::BeginObject() {
  Open('{');
  return *this;
}

AnswerText& AnswerText::EndObject() {
  Close('}');
  return *this;
}

AnswerText& AnswerText::BeginArray() {
  Open('[');
  return *this;
}

AnswerText& AnswerText::EndArray() {
  Close(']');
  return *this;
}

AnswerText& AnswerText::Number(double value) {
  Separate();
  // Working in whole ten-thousandths makes the digits exact integers: 1.25 becomes 12500, printed
  // as "1" and then ".25".
  const double scaled = std::round(value * 1e4);
  // Beyond what ten-thousandths in 64 bits hold (no number the game has comes near), printf writes it.
  if (std::isfinite(scaled) && std::fabs(scaled) >= 9e15) {
    char wide[352];
    std::string_view written(wide, static_cast<size_t>(std::clamp(
                                       std::snprintf(wide, sizeof wide, "%.4f", scaled / 1e4), 0,
                                       static_cast<int>(sizeof wide) - 1)));
    while (written.ends_with('0') && !written.ends_with(".0")) written.remove_suffix(1);
    text_ += written;
    return *this;
  }
  // NaN and infinity, which JSON cannot express, come out as 0.0. A tiny negative such as -0.00004
  // rounds to zero here, so it gets no minus sign.
  int64_t tenThousandths = std::isfinite(scaled) ? static_cast<int64_t>(scaled) : 0;
  if (tenThousandths < 0) {
    text_ += '-';
    tenThousandths = -tenThousandths;
  }
  char buffer[24];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, tenThousandths / 10000);
  text_.append(buffer, end);
  // The fraction's four digits without their trailing zeros, one kept so a reader keeps it a float.
  char fraction[5] = {'.', 0, 0, 0, 0};
  int digits = 4;
  // Fills the digits from the last to the first, so leading zeros of the fraction survive: 10500
  // gives 1 and ".0500", trimmed to ".05".
  for (int64_t f = tenThousandths % 10000, i = 4; i >= 1; --i, f /= 10) fraction[i] = static_cast<char>('0' + f % 10);
  while (digits > 1 && fraction[digits] == '0') --digits;
  text_.append(fraction, static_cast<size_t>(digits) + 1);
  return *this;
}

AnswerText& AnswerText::Int(int64_t value) {
  Separate();
  char buffer[24];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  text_.append(buffer, end);
  return *this;
}

AnswerText& AnswerText::Bool(bool value) {
  Separate();
  text_ += value ? "true" : "false";
  return *this;
}

AnswerText& AnswerText::String(std::string_view value) {
  Separate();
  text_ += '"';
  for (char c : value) {
    if (c == '"' || c == '\\') {
      text_ += '\\';
      text_ += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      text_ += "\\u00";
      text_ += kHex[(c >> 4) & 0xf];
      text_ += kHex[c & 0xf];
    } else {
      text_ += c;
    }
  }
  text_ += '"';
  return *this;
}

AnswerText& AnswerText::Null() {
  Separate();
  text_ += "null";
  return *this;
}

AnswerText& AnswerText::Vec(Vec3 v) { return BeginArray().Number(v.x).Number(v.y).Number(v.z).EndArray(); }

}  // namespace app
