#pragma once
// The game's desktop window: an SDL2 window with an OpenGL 3.3 core context, the scene and UI renderers, and
// the bridge from SDL's events to the game's input feed. The app drives it once a frame:
//
//   frontend::Window window;
//   if (!window.Open(options)) ...            // also sets Screen and the input feed's screen size
//   while (window.PumpEvents()) {             // false once the player closes the window
//     if (window.TakePauseRequest()) ...      // focus lost: pause as a phone does in the background
//     if (window.TakeEscape()) ...            // Esc: pause during play, close a pop-up elsewhere
//     world.AdvanceFrame(dt);                 // time it and pass it to SetSimulationMs for the overlay
//     window.Draw(world);
//     window.SaveScreenshot("shot.png");      // optional, reads back the frame just drawn
//     window.Present();
//   }
//
// Keys F3 (overlay) and F11 (full screen) are the window's own; every other key, the mouse and touches go to
// the game's input feed, with pointer positions flipped to the game's bottom-left origin. A game controller's
// left stick drags the on-screen joystick and its south button is Space (see Gamepad).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/FrontendView.h"

namespace frontend {

struct WindowOptions {
  int width = 540;
  int height = 960;
  bool vsync = true;
  bool resizable = true;
  bool fullscreen = false;
  // Kept off the desktop (tests and benchmarks still draw and read back).
  bool hidden = false;
  std::string title = "Rollway";
  // Where linked programs are kept between launches (ProgramBinaries); empty compiles every one from source.
  std::string programCache;
};

// What the F3 overlay shows; times are smoothed over the last frames.
struct FrameStats {
  float fps = 0;
  float simulationMs = 0;
  float drawMs = 0;
  int meshes = 0;
};

// A picture read back from the window, rows from the top, 3 bytes a pixel.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
};

class Window {
 public:
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens the window, its context and the renderers. False (logged) when there is no display, no OpenGL 3.3
  // or a shader fails; the game then cannot show anything.
  bool Open(const WindowOptions& options);
  bool isOpen() const;
  // Handles every waiting event; false once the player asked to quit.
  bool PumpEvents();
  // True once after the window lost the focus (or was minimised).
  bool TakePauseRequest();
  // True once after Esc went down.
  bool TakeEscape();

  // Draws the world's scene, its canvases and, when on, the overlay into the back buffer.
  void Draw(const engine::WorldView& world);
  // Shows the frame drawn last.
  void Present();
  // Writes the frame drawn last (before Present) as a PNG; false (logged) when it cannot.
  bool SaveScreenshot(const std::string& path);
  // Reads the frame drawn last (before Present).
  Picture ReadPixels();

  // Hides the picture behind black of this opacity, 0 to 1 (a scene change's fade); at 1 only the black is
  // drawn.
  void SetCover(float cover);
  void SetSimulationMs(float ms);
  const FrameStats& stats() const;
  void SetOverlay(bool on);
  bool overlay() const;
  void SetFullscreen(bool on);

  // The picture's size in pixels (the drawable size: larger than the window's on high-density screens).
  int width() const;
  int height() const;

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace frontend
