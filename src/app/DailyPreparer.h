#pragma once
// Gets the day's Daily Run ready in the background: a proof kept in the save for today (and this build) is
// taken at once; otherwise the game runs itself as a child process (`rollway daily --today D`; in the browser
// the page's Web Worker runs the same module's command), reads the proof from its output a frame at a time and
// keeps it in the save. The proof plays the track a dozen times through
// whole headless games; in a process of its own those share nothing with this game's world, and the game's
// frames never wait on it. Once proven, the track's scene goes in the world and the menu's offer is ready.

#include "engine/GameCommand.h"
#include "engine/World.h"
#include "profile/DailyRecord.h"

namespace app {

// Puts the track `proof` stands for in `world` at the Daily Run's build index and marks the offer ready; false
// (with a warning) when this build's reader refuses the track.
bool OfferDailyRun(engine::World& world, const DailyRecord::Proof& proof);

class DailyPreparer final : public engine::WorldSystem {
 public:
  // `headless`: a game with no window begins only once something asks for the run (its tests and bots mostly
  // never do) and then waits for the proof, so that a run is the same however fast the machine proves it;
  // `startWhenReady`: play it as soon as it is ready and the game is on its menu (--daily).
  DailyPreparer(engine::World& world, bool headless, bool startWhenReady);
  DailyPreparer(const DailyPreparer&) = delete;
  DailyPreparer& operator=(const DailyPreparer&) = delete;

  void EndFrame(float dt, float unscaledDt) override;
  void Shutdown() override;

 private:
  void Begin();
  // At the proof's end takes what it found or gives up.
  void Poll(bool wait);
  void Offer(const DailyRecord::Proof& proof);
  void Fail(const std::string& why);

  engine::World& world_;
  bool headless_;
  bool startWhenReady_;
  bool begun_ = false;
  // The offer's asks as last seen: a new one is when the date is looked at again.
  int asksSeen_ = 0;
  int date_ = 0;
  engine::GameCommand proving_;
};

}  // namespace app
