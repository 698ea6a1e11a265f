#pragma once
// The game's own renderers drawing into a picture in memory, with no window and no display: an OpenGL 3.3
// core context from Mesa's surfaceless EGL platform, drawing into a framebuffer of its own. Nothing is
// opened until the first picture is asked for, so a game that never asks pays nothing.

#include <memory>
#include <vector>

#include "engine/FrontendView.h"
#include "frontend/Window.h"

namespace frontend {

class OffscreenRenderer {
 public:
  OffscreenRenderer();
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  // The world's scene and canvases as a player's screen shows them, `width` × `height` pixels; an empty
  // picture (logged once) when no surfaceless context or renderer can be had.
  Picture Draw(const engine::WorldView& world, int width, int height);

 private:
  struct State;
  bool Open();
  std::unique_ptr<State> s_;
};

}  // namespace frontend
