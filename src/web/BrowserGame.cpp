// The browser's side of a run: the page owns the loop and calls one frame per animation frame; the game never
// blocks it. The page also tells the game when it is hidden, so the game pauses and writes its save before the
// page syncs the save to IndexedDB.

#include <emscripten.h>

#include "app/GameApp.h"
#include "app/GameLoop.h"

namespace {

// Lives as long as the page: the browser calls back into it after RunGame has returned to the page.
app::GameLoop* running = nullptr;

void Step(void*) {
  if (running->Frame()) return;
  emscripten_cancel_main_loop();
  running->Finish();
  EM_ASM({ if (Module.onGameEnded) Module.onGameEnded(); });
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void rollway_page_hidden() {
  if (running) running->Background();
}

namespace app {

int RunGame(const Options& o) {
  running = new GameLoop(o);
  if (!running->Start()) return running->Finish();
  // Frame rate 0: every animation frame. Main does not return; the page goes on calling Step.
  emscripten_set_main_loop_arg(Step, nullptr, 0, 1);
  return 0;
}

}  // namespace app
