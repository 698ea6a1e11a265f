#pragma once
// The agent's answer written straight as JSON text into one buffer kept from answer to answer, so a step's
// observation costs no allocation once the buffer has grown to an answer's size. Members and elements are
// separated as they are added; numbers are rounded to four decimals (plenty for a bot, and the lines stay
// short), -0 printed as 0.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Math.h"

namespace app {

class AnswerText {
 public:
  void Clear();
  const std::string& text() const { return text_; }

  // A member's name inside an object; its value follows.
  AnswerText& Key(std::string_view name);
  AnswerText& BeginObject();
  AnswerText& EndObject();
  AnswerText& BeginArray();
  AnswerText& EndArray();
  AnswerText& Number(double value);
  AnswerText& Int(int64_t value);
  AnswerText& Bool(bool value);
  AnswerText& String(std::string_view value);
  AnswerText& Null();
  AnswerText& Vec(Vec3 v);

 private:
  static constexpr int kMaxDepth = 16;
  // Before a value: the comma that separates it from the one before, unless it follows its key.
  void Separate();
  void Open(char bracket);
  void Close(char bracket);

  std::string text_;
  // Per open object or array, whether it holds a value yet; deeper levels than this are not needed.
  bool filled_[kMaxDepth] = {};
  int depth_ = 0;
  bool afterKey_ = false;
};

}  // namespace app
