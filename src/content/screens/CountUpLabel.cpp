#include "content/screens/CountUpLabel.h"

#include <charconv>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace {
// The number in a text such as "+360"; 0 when there is none.
long NumberIn(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin != end && (*begin < '0' || *begin > '9')) ++begin;
  long value = 0;
  std::from_chars(begin, end, value);
  return value;
}
}  // namespace

void CountUpLabel::OnEnable() {
  from_ = 0;
  target_ = source ? NumberIn(source->text) : 0;
  elapsed_ = 0;
  shown_ = -1;
  Show(0);
}

void CountUpLabel::LateUpdate() {
  if (!source) return;
  const long wanted = NumberIn(source->text);
  if (wanted != target_) {
    from_ = shown_;
    target_ = wanted;
    elapsed_ = 0;
  }
  elapsed_ += Time::deltaTime();
  const float t = duration > 0 ? std::fmin(elapsed_ / duration, 1.0f) : 1.0f;
  // Quick at first, settling on the figure.
  const float eased = 1 - (1 - t) * (1 - t);
  Show(from_ + std::lround(static_cast<double>(target_ - from_) * eased));
}

void CountUpLabel::Show(long value) {
  if (value == shown_) return;
  shown_ = value;
  auto* label = gameObject().GetComponent<Label>();
  if (!label) return;
  // Written in place: a short figure fits the string's own storage, so counting allocates nothing.
  char digits[24] = {'+'};
  auto [end, ec] = std::to_chars(digits + 1, digits + sizeof digits, value);
  label->text.assign(digits, ec == std::errc() ? end : digits + 1);
}
