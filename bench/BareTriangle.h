#pragma once
// The least any renderer on this driver can do: an SDL window with an OpenGL 3.3 core context drawing one
// triangle with one tiny program. Its peak resident memory is the floor the game's figure is set against.
// Include it in one file of a benchmark program.

#include <SDL2/SDL.h>

#include "frontend/Gl.h"
#include "frontend/Shader.h"

namespace bench {

inline constexpr const char* kBareVertex = R"(
void main() {
  vec2 p = vec2(float(gl_VertexID % 2) * 4.0 - 1.0, float(gl_VertexID / 2) * 4.0 - 1.0);
  gl_Position = vec4(p, 0.0, 1.0);
}
)";
inline constexpr const char* kBareFragment = R"(
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(0.3, 0.6, 0.9, 1.0); }
)";

// Draws `frames` frames of the triangle in a `width` × `height` window; false when there is no display.
inline bool DrawBareTriangle(int width, int height, int frames) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window) || !frontend::gl::Load()) return false;
  SDL_GL_SetSwapInterval(0);
  frontend::Shader shader;
  if (!shader.Build("floor", kBareVertex, kBareFragment)) return false;
  GLuint vao = 0;
  frontend::gl::GenVertexArrays(1, &vao);
  frontend::gl::BindVertexArray(vao);
  shader.Use();
  for (int i = 0; i < frames; ++i) {
    frontend::gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    frontend::gl::DrawArrays(GL_TRIANGLES, 0, 3);
    SDL_GL_SwapWindow(window);
  }
  return true;
}

}  // namespace bench
