/*
 * Detects touch input through SDL's device count.
 */
#include "frontend/TouchScreen.h"

#include <SDL2/SDL.h>

namespace frontend {
// Before video starts, short-circuiting skips the count and gives false.
bool HasTouchScreen() { return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetNumTouchDevices() > 0; }
}  // namespace frontend
