#pragma once
// The build's version, written into every recorded run: a run replays exactly only on the build that made it.

namespace app {

// The release and the commit the game was built from, e.g. "1.0+2d38b74a1c3e".
extern const char* const kGameVersion;

}  // namespace app
