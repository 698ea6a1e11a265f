#include "app/AnswerText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace app {

void AnswerText::Clear() {
  text_.clear();
  depth_ = 0;
  filled_[0] = false;
  afterKey_ = false;
}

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

AnswerText& AnswerText::BeginObject() {
  Open('{');
  return *this;
}

AnswerText& AnswerText::EndObject() {
  text_ += '}';
  if (depth_ > 0) --depth_;
  return *this;
}

AnswerText& AnswerText::BeginArray() {
  Open('[');
  return *this;
}

AnswerText& AnswerText::EndArray() {
  text_ += ']';
  if (depth_ > 0) --depth_;
  return *this;
}

AnswerText& AnswerText::Number(double value) {
  Separate();
  double r = std::round(value * 1e4) / 1e4;
  if (r == 0 || !std::isfinite(r)) r = 0;
  char buffer[352];
  const int n = std::snprintf(buffer, sizeof buffer, "%.4f", r);
  std::string_view written(buffer, n > 0 ? std::min(static_cast<size_t>(n), sizeof buffer - 1) : 0);
  // Four decimals without their trailing zeros, one kept after the point so a reader keeps it a float.
  while (written.size() > 2 && written.back() == '0' && written[written.size() - 2] != '.') written.remove_suffix(1);
  text_ += written;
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
