// The browser's side of a run: the page owns the loop and calls one frame per animation frame; the game never
// blocks it. The page also tells the game when it is hidden, so the game pauses and commits its save and its
// analytics events before the page hands the files to IndexedDB. The game tells the page when its first picture
// is up (the page keeps the canvas hidden until then), and asks it for the device's buzz and wake lock.

#include <SDL2/SDL.h>
#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/GameLoop.h"
#include "app/UiDump.h"
#include "engine/DataDir.h"
#include "engine/DeviceBackend.h"
#include "engine/StoreDump.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Screen.h"

namespace {

// Lives as long as the page: the browser calls back into it after RunGame has returned to the page.
app::GameLoop* running = nullptr;
bool pictureAnnounced = false;
bool ended = false;
// A headless run (a test's) keeps no pace with the screen: each animation frame plays this long of game frames
// and then lets the page go on, so the thirty levels take seconds rather than the hour they would at 60 fps.
bool headless = false;
constexpr double kHeadlessSliceMs = 50;
std::string dataDir;

EM_JS(int, PageHasTouch, (), { return navigator.maxTouchPoints > 0 || 'ontouchstart' in window ? 1 : 0; });
// Browsers without the Vibration API (Safari) have no navigator.vibrate: nothing buzzes there.
EM_JS(void, PageVibrate, (int milliseconds), { if (navigator.vibrate) navigator.vibrate(milliseconds); });
EM_JS(void, PageKeepAwake, (int on), { if (Module.keepAwake) Module.keepAwake(on !== 0); });
EM_JS(void, PageFirstPicture, (), { if (Module.onFirstPicture) Module.onFirstPicture(); });

// The device as the page sees it.
class PageDevice : public DeviceBackend {
 public:
  bool HasTouch() const override { return touch_; }
  void Vibrate(int milliseconds) override { PageVibrate(milliseconds); }
  void KeepAwake(bool on) override { PageKeepAwake(on ? 1 : 0); }

 private:
  bool touch_ = PageHasTouch() != 0;
};

void Step(void*) {
  bool more = running->Frame();
  for (const double end = emscripten_get_now() + kHeadlessSliceMs; headless && more && emscripten_get_now() < end;)
    more = running->Frame();
  if (!pictureAnnounced && running->PictureShown()) {
    pictureAnnounced = true;
    PageFirstPicture();
  }
  if (more) return;
  emscripten_cancel_main_loop();
  running->Finish();
  ended = true;
  EM_ASM({ if (Module.onGameEnded) Module.onGameEnded(); });
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void rollway_page_hidden() {
  if (running) running->Background();
}

// The page changed size (a turned phone, the browser's bars shown or hidden): the new picture size and safe
// insets, in pixels. The window's size event then lays the screens out again, as on the desktop.
extern "C" EMSCRIPTEN_KEEPALIVE void rollway_resize(int width, int height, int left, int top, int right,
                                                    int bottom) {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (!window || width <= 0 || height <= 0) return;
  SDL_SetWindowSize(window, width, height);
  if (!Screen::SetSafeInsets({static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                              static_cast<float>(bottom)}))
    Log::Warning("The safe area leaves no screen: ignored");
}

// What the page's tests and a bug report need to see of the game: the widgets on screen (as --ui-dump writes
// them), the ball's position and the camera's right, so a drag can be checked against where the ball went.
// The text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* rollway_state_json() {
  static std::string text;
  nlohmann::ordered_json state = {{"ui", nlohmann::ordered_json::parse(app::UiDumpJson())}};
  const GameObject* ball = GameObject::FindWithTag("Player");
  const Camera* camera = Camera::main();
  if (ball && !ball->isBeingDestroyed() && camera) {
    const Vec3 p = ball->transform().position();
    const Vec3 r = camera->transform().right();
    state["ball"] = {p.x, p.y, p.z};
    state["cameraRight"] = {r.x, r.y, r.z};
  }
  text = state.dump();
  return text.c_str();
}

// How the run ended, for a test to compare with the desktop's run of the same options: the physics steps, the
// hash of every object's pose and the save as `rollway prefs` prints it. Empty while the game runs.
extern "C" EMSCRIPTEN_KEEPALIVE const char* rollway_final_state_json() {
  static std::string text;
  if (!ended) return "";
  const engine::StateHash& state = running->FinalState();
  std::ostringstream save;
  engine::DumpPrefs(engine::ResolveDataDir(dataDir), save);
  nlohmann::ordered_json out = {{"steps", state.steps}, {"hash", state.HashText()}, {"save", save.str()}};
  text = out.dump();
  return text.c_str();
}

namespace app {

int RunGame(const Options& o) {
  // Lives as long as the page, as the loop does.
  engine::SetDeviceBackend(new PageDevice);
  headless = o.headless;
  dataDir = o.dataDir;
  running = new GameLoop(o);
  if (!running->Start()) return running->Finish();
  // Frame rate 0: every animation frame. Main does not return; the page goes on calling Step.
  emscripten_set_main_loop_arg(Step, nullptr, 0, 1);
  return 0;
}

}  // namespace app
