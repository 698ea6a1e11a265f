/*
 * Drives a GameLoop; Finish supplies the exit code even when Start fails.
 */
#include "app/GameApp.h"

#include "app/GameLoop.h"

namespace app {

int RunGame(const Options& o) {
  GameLoop loop(o);
  if (loop.Start())
    while (loop.Frame()) {}
  return loop.Finish();
}

}  // namespace app
