#include "app/GameVersion.h"

namespace app {

// Set for this file alone, so a new commit rebuilds only it.
#ifndef ROLLWAY_GAME_VERSION
#define ROLLWAY_GAME_VERSION "dev"
#endif
const char* const kGameVersion = ROLLWAY_GAME_VERSION;

}  // namespace app
