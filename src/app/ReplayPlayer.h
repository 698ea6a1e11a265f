#pragma once
// Plays a recorded run again: the save, the player record, the clock, the input held and the random seed the
// run began with are put back (the save in memory only: the player's own is never touched), the level's
// scene is built, and each frame is fed the input it was fed and run for as long as it ran. While it plays,
// the devices no longer reach the game. A recording made by another version of the game is refused: it
// would not play the same.

#include <iosfwd>
#include <memory>
#include <string>

#include "app/ReplayFile.h"

namespace engine {
class AnalyticsStore;
class PrefsStore;
class World;
}  // namespace engine

namespace app {

class ReplayPlayer {
 public:
  ReplayPlayer();
  ~ReplayPlayer();
  ReplayPlayer(const ReplayPlayer&) = delete;
  ReplayPlayer& operator=(const ReplayPlayer&) = delete;

  // Reads and checks the recording; false with `error` saying why.
  bool Load(const std::string& path, std::string& error);
  // Puts back what the run began with and asks `world` (which has its scenes and input) for the level; call
  // once, before the first frame, with `world` in scope. The memory save it installs there is this player's:
  // `world` must end before the player does.
  bool Begin(engine::World& world, std::string& error);
  // Feeds the next frame's input; returns the frame's length for AdvanceFrame.
  float Feed();
  bool Done() const { return next_ >= replay_.frames.size(); }
  const Replay& replay() const { return replay_; }

 private:
  Replay replay_;
  size_t next_ = 0;
  int screenWidth_ = 0, screenHeight_ = 0;
  std::unique_ptr<engine::PrefsStore> prefs_;
  std::unique_ptr<engine::AnalyticsStore> analytics_;
};

// `rollway replay FILE`: plays the recording headless and prints its outcome; 0 when it matches the recorded
// one, 1 when it does not, 2 when the file is refused (a recording cut off has no outcome to match, so it is
// refused too; the window still shows it as far as it goes).
int RunReplay(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace app
