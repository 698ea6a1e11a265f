#pragma once
// The window's command-line values: `--size WxH` and `--screenshot SECONDS:FILE.png`.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace frontend {

struct ScreenshotRequest {
  double seconds = 0;
  std::string path;
};

// "540x960" → 540, 960; none for anything else or a side outside 64..8192 pixels.
std::optional<std::pair<int, int>> ParseSize(std::string_view text);
// "2.5:shot.png" → at 2.5 s of game time into shot.png; none without a non-negative time, a colon and a
// file name ending in .png.
std::optional<ScreenshotRequest> ParseScreenshot(std::string_view text);

}  // namespace frontend
