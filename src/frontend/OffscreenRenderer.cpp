/*
 * Renders a world into a framebuffer in memory and hands the pixels back as an RGB picture with
 * its top row first. The first Draw opens an EGL context without a surface, loads OpenGL through
 * it and sets up the scene and UI renderers; later calls reuse them. What lives between calls sits
 * in State, where one failed opening is remembered for good. Each picture then goes through sizing
 * the framebuffer, drawing the scene, drawing the UI into the same framebuffer and reading back.
 */
#include "frontend/OffscreenRenderer.h"

#ifndef __EMSCRIPTEN__
#include <EGL/egl.h>
#include <EGL/eglext.h>
#endif

#include <algorithm>

#include "frontend/Gl.h"
#include "frontend/SceneRenderer.h"
#include "frontend/UiRenderer.h"
#include "platform/Log.h"

namespace frontend {

struct OffscreenRenderer::State {
#ifndef __EMSCRIPTEN__
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
#endif
  // Doubles as the sign that opening has happened: Draw calls Open only while this is null.
  std::unique_ptr<SceneRenderer> scene;
  std::unique_ptr<UiRenderer> ui;
  unsigned framebuffer = 0, colour = 0, depth = 0;
  int width = 0, height = 0;
  // Tried and failed: not tried again.
  bool failed = false;

  // A framebuffer of the picture's size, made again when the size changes.
  void Size(int w, int h) {
    // A framebuffer name of 0 means none exists yet, so the first call always goes on to create
    // one.
    if (framebuffer && w == width && h == height) return;
    Release();
    gl::GenFramebuffers(1, &framebuffer);
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl::GenRenderbuffers(1, &colour);
    gl::BindRenderbuffer(GL_RENDERBUFFER, colour);
    gl::RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    gl::GenRenderbuffers(1, &depth);
    gl::BindRenderbuffer(GL_RENDERBUFFER, depth);
    gl::RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    width = w;
    height = h;
  }
  void Release() {
    // OpenGL never hands out 0 as a generated name, so 0 can mean "nothing to delete" and a
    // repeated Release does nothing.
    if (!framebuffer) return;
    gl::DeleteFramebuffers(1, &framebuffer);
    gl::DeleteRenderbuffers(1, &colour);
    gl::DeleteRenderbuffers(1, &depth);
    framebuffer = colour = depth = 0;
  }
  void Close() {
#ifndef __EMSCRIPTEN__
    // OpenGL objects must be deleted while their context is current, so the framebuffer and both
    // renderers go before it. Testing each handle lets this clean up an Open that stopped halfway,
    // and resetting them lets the destructor call it again after Draw has.
    if (context != EGL_NO_CONTEXT) {
      Release();
      ui.reset();
      scene.reset();
      eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      eglDestroyContext(display, context);
    }
    if (display != EGL_NO_DISPLAY) eglTerminate(display);
    display = EGL_NO_DISPLAY;
    context = EGL_NO_CONTEXT;
#endif
  }
};

OffscreenRenderer::OffscreenRenderer() : s_(std::make_unique<State>()) {}

OffscreenRenderer::~OffscreenRenderer() { s_->Close(); }

bool OffscreenRenderer::Open() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  const auto platformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  s_->display = platformDisplay ? platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                                : EGL_NO_DISPLAY;
  // The desktop API has to be bound before the context is created, since EGL otherwise assumes
  // OpenGL ES.
  if (s_->display == EGL_NO_DISPLAY || !eglInitialize(s_->display, nullptr, nullptr) ||
      !eglBindAPI(EGL_OPENGL_API)) {
    Log::Error("No picture: this machine has no surfaceless EGL display");
    return false;
  }
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                               EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  // A context that draws only into framebuffers of its own needs no config.
  s_->context = eglCreateContext(s_->display, static_cast<EGLConfig>(nullptr), EGL_NO_CONTEXT, attributes);
  // The order matters: the functions are loaded only once the context is current, and the
  // renderers below need both.
  if (s_->context == EGL_NO_CONTEXT ||
      !eglMakeCurrent(s_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, s_->context) ||
      !gl::Load([](const char* name) { return reinterpret_cast<void*>(eglGetProcAddress(name)); })) {
    Log::Error("No picture: no OpenGL 3.3 core context without a surface");
    return false;
  }
  s_->scene = std::make_unique<SceneRenderer>();
  s_->scene->Prepare();
  s_->ui = std::make_unique<UiRenderer>();
  // A failure here leaves the context and renderers standing; Draw closes them when it gets false.
  if (!s_->scene->Init() || !s_->ui->Init()) return false;
  // No other context shares this one's objects: the renderers build their code as they first draw.
  s_->scene->Rehearsal();
  s_->ui->Rehearsal();
  Log::Info("Offscreen pictures: OpenGL {0} on {1}",
            std::string(reinterpret_cast<const char*>(gl::GetString(GL_VERSION))),
            std::string(reinterpret_cast<const char*>(gl::GetString(GL_RENDERER))));
  return true;
#endif
}

Picture OffscreenRenderer::Draw(const engine::WorldView& world, int width, int height) {
  Picture p;
  if (s_->failed) return p;
  if (!s_->scene && !Open()) {
    s_->failed = true;
    s_->Close();
    return p;
  }
  s_->Size(width, height);
  // Size returns without binding anything when the size is unchanged, so the target is bound here
  // for every picture.
  gl::BindFramebuffer(GL_FRAMEBUFFER, s_->framebuffer);
  s_->scene->Draw(world, width, height);
  s_->ui->Draw(width, height, nullptr);
  p.width = width;
  p.height = height;
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  std::vector<uint8_t> rgba(pixels * 4);
  // A row of RGBA pixels is a multiple of 4 bytes long, so this alignment adds no padding and the
  // buffer fits exactly: 5 pixels take 20 bytes.
  gl::PixelStorei(GL_PACK_ALIGNMENT, 4);
  gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // OpenGL reads rows from the bottom.
  p.rgb.resize(pixels * 3);
  const size_t w = static_cast<size_t>(width);
  // Turns the rows over and drops alpha: with a height of 3, picture row 0 comes from row 2 of the
  // read-back.
  for (size_t y = 0; y < static_cast<size_t>(height); ++y)
    for (size_t x = 0; x < w; ++x)
      std::copy_n(&rgba[((static_cast<size_t>(height) - 1 - y) * w + x) * 4], 3, &p.rgb[(y * w + x) * 3]);
  return p;
}

}  // namespace frontend
