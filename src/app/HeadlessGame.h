#pragma once
// The game built headless as the app builds it (sound mixed to nowhere, the input system, every scene), on
// stores it is handed or on fresh ones held in memory, for the runs that play without a window: one try of a
// level, a bot's session. Its stores are its World's, the player record starts from nothing, every random draw
// follows `seed`, and `today` is the date: all of it the game's own, so several games may run in one process.
// Its World is in scope while it builds and ends; whoever drives it between frames opens an
// engine::World::Scope on World() for the calls it makes there.

#include <cstdint>
#include <memory>

namespace engine {
class AnalyticsStore;
class PrefsStore;
class World;
}  // namespace engine

namespace app {

class HeadlessGame {
 public:
  // On fresh stores held in memory.
  HeadlessGame(uint64_t seed, int today);
  // On these stores; a null one is replaced by a fresh one in memory.
  HeadlessGame(uint64_t seed, int today, std::unique_ptr<engine::PrefsStore> prefs,
               std::unique_ptr<engine::AnalyticsStore> analytics);
  // Quits the game and flushes what it saved.
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  engine::World& World() { return *world_; }
  const engine::World& World() const { return *world_; }

 private:
  std::unique_ptr<engine::PrefsStore> prefs_;
  std::unique_ptr<engine::AnalyticsStore> analytics_;
  std::unique_ptr<engine::World> world_;
};

}  // namespace app
