/*
 * Turns option text into checked values, giving nothing at all when one part is malformed or out
 * of range. Each parser splits at its separator and converts the pieces strictly; the screenshot
 * form adds a file name test on top of the general timed form.
 */
#include "frontend/WindowArgs.h"

#include <charconv>
#include <algorithm>
#include <cmath>

namespace frontend {
namespace {

// from_chars stops quietly at the first character it cannot use, so "12px" would read as 12;
// requiring the end of the text rejects it. A minus sign passes, which leaves range checks to the
// callers.
bool WholeNumber(std::string_view s, int& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

}  // namespace

std::optional<std::pair<int, int>> ParseSize(std::string_view text) {
  size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  int w = 0, h = 0;
  if (!WholeNumber(text.substr(0, x), w) || !WholeNumber(text.substr(x + 1), h)) return std::nullopt;
  if (w < 64 || h < 64 || w > 8192 || h > 8192) return std::nullopt;
  return std::pair{w, h};
}

std::optional<ScreenshotRequest> ParseScreenshot(std::string_view text) {
  auto shot = ParseTimedFile(text);
  if (!shot || shot->path.size() <= 4 || !shot->path.ends_with(".png")) return std::nullopt;
  return shot;
}

std::optional<ScreenshotRequest> ParseTimedFile(std::string_view text) {
  size_t colon = text.find(':');
  // The first colon splits, so the file name may itself contain colons.
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  std::string number(text.substr(0, colon));
  size_t used = 0;
  double seconds = 0;
  try {
    seconds = std::stod(number, &used);
  } catch (...) {
    return std::nullopt;
  }
  std::string_view path = text.substr(colon + 1);
  // stod also accepts trailing text, "inf" and "nan": for "2.5s" it uses 3 of 4 characters, and
  // the length test refuses it.
  if (used != number.size() || !std::isfinite(seconds) || seconds < 0 || path.empty()) return std::nullopt;
  return ScreenshotRequest{seconds, std::string(path)};
}

std::optional<std::array<int, 4>> ParseInsets(std::string_view text) {
  std::array<int, 4> out{};
  for (size_t i = 0; i < out.size(); ++i) {
    // The last field takes all the remaining text, so a fifth number leaves a comma in it and
    // fails.
    const size_t comma = i + 1 < out.size() ? text.find(',') : text.size();
    if (comma == std::string_view::npos || !WholeNumber(text.substr(0, comma), out[i]) || out[i] < 0 ||
        out[i] > 4096)
      return std::nullopt;
    // Clamped because after the last field comma + 1 is past the end, where substr would throw.
    text = text.substr(std::min(comma + 1, text.size()));
  }
  return out;
}

}  // namespace frontend
