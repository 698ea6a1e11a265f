#pragma once
// One run of the game split at the frame, so whoever owns the loop can drive it: the desktop's while loop,
// or the browser's animation-frame callback, which must return after every frame.
//
//   GameLoop loop(options);
//   if (!loop.Start()) return loop.Finish();
//   while (loop.Frame()) {}
//   return loop.Finish();

#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/StateHash.h"

namespace engine { class World; }

namespace app {

class GameLoop {
 public:
  explicit GameLoop(const Options& options);
  ~GameLoop();
  GameLoop(const GameLoop&) = delete;
  GameLoop& operator=(const GameLoop&) = delete;

  // Opens the window, the save and the first scene; false (logged) when the run cannot begin.
  bool Start();
  // Runs one frame (events, simulation, drawing); false once the run is over.
  bool Frame();
  // The page, the app or the window went to the background: pause as a phone does, and commit the save and the
  // analytics events now (a phone may end a game in the background without a word).
  void Background();
  // Whether the window has shown a picture; the first is the built menu (or level), never a part of it.
  bool PictureShown() const;
  // Quits the game cleanly (quit steps, final flush) once; returns the exit code.
  int Finish();
  // Where the run stood as it finished, before its quit steps: what golden runs compare between builds.
  // Empty before Finish, and for a run that never began.
  const engine::StateHash& FinalState() const;

 private:
  // Draws and shows the frame in the window, behind the scene change's fade.
  void Show(const engine::World& world);
  // Whether the next screenshot asked for is due.
  bool ShotDue(const engine::World& world) const;
  // Without a window: draws the frame offscreen at the screen's size and writes it to `path`.
  void SaveOffscreen(const engine::World& world, const std::string& path);

  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace app
