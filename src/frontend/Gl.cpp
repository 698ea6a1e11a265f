/*
 * Defines the OpenGL function pointers and fills them by name. Both steps expand the lists in
 * Gl.h, so they cannot drift apart.
 */
#include "frontend/Gl.h"

#include <SDL2/SDL.h>

#include "platform/Log.h"

namespace frontend::gl {

#define ROLLWAY_GL_DEFINE(type, name) type name = nullptr;
// All pointers are null until Load runs.
ROLLWAY_GL_FUNCTIONS(ROLLWAY_GL_DEFINE)
ROLLWAY_GL_OPTIONAL_FUNCTIONS(ROLLWAY_GL_DEFINE)
#undef ROLLWAY_GL_DEFINE

bool Load(ProcLookup lookup) {
  if (!lookup) lookup = &SDL_GL_GetProcAddress;
  bool ok = true;
#define ROLLWAY_GL_LOAD(type, name)                                                 \
  name = reinterpret_cast<type>(lookup("gl" #name));                                 \
  if (!name) {                                                                      \
    Log::Error("OpenGL function gl{0} is missing", #name);                          \
    ok = false;                                                                     \
  }
  // A missing function does not stop the loop, so one run logs every missing name. Optional ones
  // are loaded without a check and leave the result alone.
  ROLLWAY_GL_FUNCTIONS(ROLLWAY_GL_LOAD)
#undef ROLLWAY_GL_LOAD
#ifndef __EMSCRIPTEN__
#define ROLLWAY_GL_LOAD_OPTIONAL(type, name) name = reinterpret_cast<type>(lookup("gl" #name));
  ROLLWAY_GL_OPTIONAL_FUNCTIONS(ROLLWAY_GL_LOAD_OPTIONAL)
#undef ROLLWAY_GL_LOAD_OPTIONAL
#endif
  return ok;
}

}  // namespace frontend::gl
