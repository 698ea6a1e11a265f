#include "frontend/WindowArgs.h"

#include <charconv>
#include <cmath>

namespace frontend {
namespace {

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
  size_t colon = text.find(':');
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
  if (used != number.size() || !std::isfinite(seconds) || seconds < 0) return std::nullopt;
  if (path.size() <= 4 || path.substr(path.size() - 4) != ".png") return std::nullopt;
  return ScreenshotRequest{seconds, std::string(path)};
}

}  // namespace frontend
