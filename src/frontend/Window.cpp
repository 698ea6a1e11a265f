#include "frontend/Window.h"

#include <SDL2/SDL.h>
#ifndef __EMSCRIPTEN__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/FrontendView.h"
#include "frontend/Gamepad.h"
#include "frontend/Gl.h"
#include "frontend/ProgramBinaries.h"
#include "frontend/PngWriter.h"
#include "frontend/SceneRenderer.h"
#include "frontend/UiRenderer.h"
#include "platform/Log.h"
#include "platform/Screen.h"

namespace frontend {
namespace {

using Clock = std::chrono::steady_clock;

float MsSince(Clock::time_point t) {
  return std::chrono::duration<float, std::milli>(Clock::now() - t).count();
}

// Eases a shown figure toward the newest sample so the overlay is readable.
void Smooth(float& shown, float sample) { shown = shown == 0 ? sample : shown + (sample - shown) * 0.1f; }

KeyCode ToKey(SDL_Scancode sc) {
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sc - SDL_SCANCODE_A));
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (sc - SDL_SCANCODE_1));
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sc - SDL_SCANCODE_F1));
  switch (sc) {
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_RETURN: return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    default: return KeyCode::None;
  }
}

}  // namespace

struct Window::State {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool sdlStarted = false;
  std::unique_ptr<SceneRenderer> scene;
  std::unique_ptr<UiRenderer> ui;
  Gamepad gamepad;
  int width = 0, height = 0;
  bool pauseRequest = false, escape = false, overlay = false, fullscreen = false;
  // The fingers on the screen, each given a pointer id of its own (1 to kLastFinger) from its press to its
  // release, so the game tells a thumb on the joystick from a finger on a button.
  std::array<std::optional<SDL_FingerID>, engine::InputFeed::kLastFinger> fingers;
  FrameStats stats;
  Clock::time_point drawStart, lastPresent;
  bool presentedOnce = false;
  // Pictures drawn (black covers aside): the second builds the draw states the first did not need.
  long pictures = 0;
  float lastSimulationMs = 0;
  float cover = 0;
#ifndef __EMSCRIPTEN__
  // The renderers' rehearsals, each on a thread and in a context of its own sharing the first one's objects
  // (each renderer waits for its own before it draws with what that one uses); done with at the warm-up.
  std::vector<std::jthread> rehearsals;
#endif

  void Resized() {
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::SetSize(width, height);
    engine::InputFeed::SetScreenSize(width, height);
  }
  // The pointer id of a finger: its own while it is down, a free one as it goes down; 0 when all are taken.
  int FingerPointer(SDL_FingerID id, bool down) {
    for (size_t i = 0; i < fingers.size(); ++i)
      if (fingers[i] == id) return static_cast<int>(i) + 1;
    if (!down) return 0;
    for (size_t i = 0; i < fingers.size(); ++i)
      if (!fingers[i]) {
        fingers[i] = id;
        return static_cast<int>(i) + 1;
      }
    return 0;
  }
  void LiftFinger(int pointer) { fingers[static_cast<size_t>(pointer - 1)].reset(); }
  // SDL's window coordinates (top-left origin, window units) to the game's pixels (bottom-left origin).
  void Pointer(float wx, float wy, float& x, float& y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    x = wx * static_cast<float>(width) / static_cast<float>(ww);
    y = static_cast<float>(height) - wy * static_cast<float>(height) / static_cast<float>(wh);
  }
  void EndRehearsals() {
#ifndef __EMSCRIPTEN__
    rehearsals.clear();
#endif
  }
  // Lets a thread draw in a context of its own while this one goes on. The driver compiles on the thread that
  // draws, so two rehearsals beside the scene's own draw build the first picture's code three at a time. The
  // browser has no threads: the task is dropped, and its renderer draws at once.
  void StartRehearsal([[maybe_unused]] std::packaged_task<void()> draw) {
#ifndef __EMSCRIPTEN__
    if (!draw.valid()) return;
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    SDL_GLContext own = SDL_GL_CreateContext(window);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // Creating a context makes it current here; the first one is put back either way.
    SDL_GL_MakeCurrent(window, context);
    // Without one the task is dropped, and the first picture builds its own code.
    if (!own) return;
    rehearsals.emplace_back([this, own, draw = std::move(draw)]() mutable {
      if (SDL_GL_MakeCurrent(window, own) == 0) {
        draw();
        SDL_GL_MakeCurrent(window, nullptr);
      }
      SDL_GL_DeleteContext(own);
      // The driver's compiler leaves this thread's heap full of freed blocks; handed back now, they do not add
      // to the game's peak when the warm-up builds the rest.
      malloc_trim(0);
    });
#endif
  }
  void Close() {
    EndRehearsals();
    gamepad.Close();
    ui.reset();
    scene.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    context = nullptr;
    window = nullptr;
    sdlStarted = false;
  }
};

Window::Window() : s_(std::make_unique<State>()) {}

Window::~Window() { s_->Close(); }

bool Window::isOpen() const { return s_->window != nullptr; }

bool Window::Open(const WindowOptions& o) {
  s_->Close();
  // The renderer's meshes and textures are made on the CPU while SDL and the driver bring the context up (a
  // tenth of a second of their own); the browser has no threads and makes them in turn.
  std::unique_ptr<SceneRenderer> scene;
  auto prepare = [&scene] {
    scene = std::make_unique<SceneRenderer>();
    scene->Prepare();
  };
#ifdef __EMSCRIPTEN__
  prepare();
#else
  std::jthread preparing(prepare);
#endif
  // Mouse presses and touches both drive the one pointer, so neither may echo as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error("Cannot open a window: {0}", std::string(SDL_GetError()));
    return false;
  }
  s_->sdlStarted = true;
#ifdef __EMSCRIPTEN__
  // WebGL 2. The page sizes the canvas in CSS and asks for a picture at a pixel ratio it caps: SDL's high-DPI
  // mode would take the device's full ratio (3 on many phones, too many pixels to fill in software).
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL;
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
#endif
  if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  s_->window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                flags);
  if (!s_->window) {
    Log::Error("Cannot open a window: {0}", std::string(SDL_GetError()));
    s_->Close();
    return false;
  }
  s_->context = SDL_GL_CreateContext(s_->window);
  if (!s_->context || !gl::Load()) {
    Log::Error("No OpenGL 3.3 core context: {0}", std::string(SDL_GetError()));
    s_->Close();
    return false;
  }
  ProgramBinaries::SetDirectory(o.programCache);
  if (SDL_GL_SetSwapInterval(o.vsync ? 1 : 0) != 0 && o.vsync) Log::Warning("This display cannot wait for vsync");
#ifndef __EMSCRIPTEN__
  preparing.join();
#endif
  s_->scene = std::move(scene);
  s_->ui = std::make_unique<UiRenderer>();
  // Each renderer's rehearsal starts as soon as its programs are linked.
  auto ready = [this](auto& renderer) {
    if (!renderer.Init()) return false;
    s_->StartRehearsal(renderer.Rehearsal());
    return true;
  };
  if (!ready(*s_->scene) || !ready(*s_->ui)) {
    s_->Close();
    return false;
  }
  s_->gamepad.Open();
  s_->fullscreen = o.fullscreen;
  s_->Resized();
#ifdef __EMSCRIPTEN__
  // SwiftShader builds a draw state's code only when the browser's GPU process runs its first draw, and draws
  // nothing else meanwhile: built just after the first picture, that held the menu's next frames up by a fifth
  // to a third of a second, late enough on a busy machine to stall the start of play. Here the page still
  // shows its loading bar, and reading a pixel back waits until every state is built.
  s_->scene->WarmUp(s_->width, s_->height);
  s_->ui->WarmUp(s_->width, s_->height);
  unsigned char pixel[4];
  gl::ReadPixels(s_->width / 2, s_->height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
#endif
  Log::Info("Window {0}x{1}, OpenGL {2} on {3}", s_->width, s_->height,
            std::string(reinterpret_cast<const char*>(gl::GetString(GL_VERSION))),
            std::string(reinterpret_cast<const char*>(gl::GetString(GL_RENDERER))));
  return true;
}

bool Window::PumpEvents() {
  if (!s_->window) return false;
  bool running = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (s_->gamepad.Handle(e) == KeyCode::Escape) s_->escape = true;
    switch (e.type) {
      case SDL_QUIT: running = false; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) s_->Resized();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
          s_->pauseRequest = true;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        if (e.key.repeat) break;
        KeyCode k = ToKey(e.key.keysym.scancode);
        bool down = e.type == SDL_KEYDOWN;
        if (down && k == KeyCode::F3) s_->overlay = !s_->overlay;
        if (down && k == KeyCode::F11) SetFullscreen(!s_->fullscreen);
        if (k == KeyCode::None) break;
        // Esc is whichever key the player bound to the pause.
        if (engine::InputFeed::DeviceKey(k, down) == KeyCode::Escape && down) s_->escape = true;
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // SDL numbers left 1, middle 2, right 3; the game numbers left 0, right 1, middle 2.
        int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        float x, y;
        s_->Pointer(static_cast<float>(e.button.x), static_cast<float>(e.button.y), x, y);
        if (e.type == SDL_MOUSEBUTTONDOWN) engine::InputFeed::PointerDown(x, y, button);
        else engine::InputFeed::PointerUp(x, y, button);
        break;
      }
      case SDL_MOUSEMOTION: {
        float x, y;
        s_->Pointer(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), x, y);
        engine::InputFeed::PointerMove(x, y);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        // Touch positions come as fractions of the window. A finger beyond the ones the game tells apart is
        // left out.
        const int pointer = s_->FingerPointer(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (pointer == 0) break;
        float x = e.tfinger.x * static_cast<float>(s_->width);
        float y = (1 - e.tfinger.y) * static_cast<float>(s_->height);
        if (e.type == SDL_FINGERDOWN) {
          engine::InputFeed::PointerDown(x, y, 0, true, pointer);
        } else if (e.type == SDL_FINGERUP) {
          engine::InputFeed::PointerUp(x, y, 0, true, pointer);
          s_->LiftFinger(pointer);
        } else {
          engine::InputFeed::PointerMove(x, y, true, pointer);
        }
        break;
      }
      default: break;
    }
  }
  s_->gamepad.Apply();
  return running;
}

bool Window::TakePauseRequest() { return std::exchange(s_->pauseRequest, false); }
bool Window::TakeEscape() { return std::exchange(s_->escape, false); }

void Window::Draw(const engine::WorldView& world) {
  if (!s_->window) return;
  s_->drawStart = Clock::now();
  if (s_->cover >= 1) {
    gl::Viewport(0, 0, s_->width, s_->height);
    gl::ClearColor(0, 0, 0, 1);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    s_->stats.meshes = 0;
    return;
  }
  // Once the first picture is up, every other draw state is built while the menu stands still, so neither the
  // first picture nor the first burst of play waits on the driver.
#ifndef __EMSCRIPTEN__
  if (s_->pictures++ == 1) {
    s_->EndRehearsals();
    s_->scene->WarmUp(s_->width, s_->height);
    s_->ui->WarmUp(s_->width, s_->height);
  }
#endif
  s_->scene->Draw(world, s_->width, s_->height);
  s_->stats.meshes = s_->scene->drawnMeshes();
  s_->ui->Draw(s_->width, s_->height, s_->overlay ? &s_->stats : nullptr, s_->cover);
}

void Window::Present() {
  if (!s_->window) return;
  SDL_GL_SwapWindow(s_->window);
  Smooth(s_->stats.drawMs, MsSince(s_->drawStart));
  Smooth(s_->stats.simulationMs, s_->lastSimulationMs);
  Clock::time_point now = Clock::now();
  if (s_->presentedOnce) {
    float frameMs = std::chrono::duration<float, std::milli>(now - s_->lastPresent).count();
    if (frameMs > 0) Smooth(s_->stats.fps, 1000.0f / frameMs);
  }
  s_->lastPresent = now;
  s_->presentedOnce = true;
}

Picture Window::ReadPixels() {
  Picture p;
  if (!s_->window) return p;
  p.width = s_->width;
  p.height = s_->height;
  // RGBA with unsigned bytes is the one read-back every OpenGL ES and WebGL implementation must take.
  const size_t pixels = static_cast<size_t>(p.width) * static_cast<size_t>(p.height);
  std::vector<uint8_t> bottomUp(pixels * 4);
  gl::PixelStorei(GL_PACK_ALIGNMENT, 4);
  gl::ReadPixels(0, 0, p.width, p.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  p.rgb.resize(pixels * 3);
  for (int y = 0; y < p.height; ++y) {
    const uint8_t* from = bottomUp.data() + static_cast<size_t>(p.height - 1 - y) * static_cast<size_t>(p.width) * 4;
    uint8_t* to = p.rgb.data() + static_cast<size_t>(y) * static_cast<size_t>(p.width) * 3;
    for (int x = 0; x < p.width; ++x, from += 4, to += 3) std::copy_n(from, 3, to);
  }
  return p;
}

bool Window::SaveScreenshot(const std::string& path) {
  Picture p = ReadPixels();
  if (p.rgb.empty()) {
    Log::Warning("Screenshot {0} not written: no window", path);
    return false;
  }
  if (!WritePng(path, p.width, p.height, p.rgb, false)) return false;
  Log::Info("Screenshot written to {0}", path);
  return true;
}

void Window::SetCover(float cover) { s_->cover = std::clamp(cover, 0.0f, 1.0f); }
void Window::SetSimulationMs(float ms) { s_->lastSimulationMs = ms; }
const FrameStats& Window::stats() const { return s_->stats; }
void Window::SetOverlay(bool on) { s_->overlay = on; }
bool Window::overlay() const { return s_->overlay; }

void Window::SetFullscreen(bool on) {
  if (!s_->window) return;
  if (SDL_SetWindowFullscreen(s_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) s_->fullscreen = on;
  s_->Resized();
}

int Window::width() const { return s_->width; }
int Window::height() const { return s_->height; }

}  // namespace frontend
