#pragma once
// The build's version, written into every recorded run: a run replays exactly only on the build that made it.

namespace app {

#ifndef ROLLWAY_GAME_VERSION
#define ROLLWAY_GAME_VERSION "dev"
#endif
inline constexpr const char* kGameVersion = ROLLWAY_GAME_VERSION;

}  // namespace app
