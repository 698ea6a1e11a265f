#pragma once
// One run of the game: opens the save and the event store in the data directory, builds the World with
// its systems and scene list, runs frames until told to stop, then quits cleanly (quit steps, final flush).

#include "app/Options.h"

namespace app {

// Runs the game as `options` say; returns the process exit code.
int RunGame(const Options& options);

}  // namespace app
