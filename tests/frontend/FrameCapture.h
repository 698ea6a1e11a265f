#pragma once
// Runs a World in a real window for a number of frames and reads the last one back: the way tests and the
// benchmark look at what a player would see. Needs a display (tests start their own X server).

#include <optional>

#include "frontend/Window.h"

namespace engine { class World; }

namespace frontend {

// Opens a window as `options` say, then `frames` times: pump events, advance the world by `dt`, draw; the
// picture of the last frame, or none when no window can be opened.
std::optional<Picture> CaptureFrames(engine::World& world, const WindowOptions& options, int frames, float dt);

// The mean colour (0..1 per channel) of a rectangle of a picture given in fractions of its size, from the
// top-left corner; clamped to the picture.
struct MeanColor {
  float r = 0, g = 0, b = 0;
};
MeanColor Mean(const Picture& p, float left, float top, float width, float height);

}  // namespace frontend
