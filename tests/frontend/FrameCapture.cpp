/*
 * Renders a world through a window that lives only as long as the call, and boils the resulting
 * picture down to average colours that a check can compare.
 */
#include "FrameCapture.h"

#include <algorithm>

#include "engine/World.h"

namespace frontend {

std::optional<Picture> CaptureFrames(engine::World& world, const WindowOptions& options, int frames, float dt) {
  Window window;
  if (!window.Open(options)) return std::nullopt;
  for (int i = 0; i < std::max(frames, 1); ++i) {
    window.PumpEvents();
    world.AdvanceFrame(dt);
    window.Draw(world);
    // Skipped for the last frame, because a buffer swap may leave the drawn picture undefined
    // before it is read back.
    if (i + 1 < frames) window.Present();
  }
  return window.ReadPixels();
}

MeanColor Mean(const Picture& p, float left, float top, float width, float height) {
  auto clampTo = [](float v, int size) { return std::clamp(static_cast<int>(v * static_cast<float>(size)), 0, size); };
  int x0 = clampTo(left, p.width), x1 = clampTo(left + width, p.width);
  int y0 = clampTo(top, p.height), y1 = clampTo(top + height, p.height);
  MeanColor m;
  long n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint8_t* px = &p.rgb[(static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 3];
      m.r += px[0];
      m.g += px[1];
      m.b += px[2];
      ++n;
    }
  // An empty rectangle, or one wholly outside the picture, gives black instead of a division by
  // zero.
  if (n == 0) return m;
  const float scale = 1.0f / (255.0f * static_cast<float>(n));
  return {m.r * scale, m.g * scale, m.b * scale};
}

}  // namespace frontend
