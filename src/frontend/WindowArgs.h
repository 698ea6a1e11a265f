#pragma once
// The window's command-line values: `--size WxH`, `--screenshot SECONDS:FILE.png`, `--ui-dump SECONDS:FILE`
// and `--safe-area L,T,R,B`.

#include <array>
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
// "2.5:ui.json" → at 2.5 s of game time into ui.json; any non-empty file name.
std::optional<ScreenshotRequest> ParseTimedFile(std::string_view text);
// "0,44,0,34" → insets of 0, 44, 0 and 34 pixels on the left, top, right and bottom edges; none for
// anything but four whole numbers from 0 to 4096.
std::optional<std::array<int, 4>> ParseInsets(std::string_view text);

}  // namespace frontend
