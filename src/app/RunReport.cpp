/*
 * Keeps the running account of an autopilot's levels and turns it into log lines. StartLevel sets
 * the baselines that the other calls measure against, so it comes first for each run. Won fixes
 * the time before WriteLevelLine prints it, and BallLost stores the place and cause that
 * RestartedTooOften later quotes.
 */
#include "app/RunReport.h"

#include <algorithm>
#include <cmath>

#include "content/TrackPath.h"
#include "platform/Calendar.h"
#include "platform/Log.h"
#include "profile/DailyRecord.h"
#include "profile/Player.h"

namespace app {
namespace {

// A ball that has not moved on along the centre line for this long is stuck: the level cannot be won.
constexpr double kStallTime = 30.0;
// A lost ball more than this far below the centre line fell off; otherwise a hazard took it.
constexpr float kFellDrop = 1.5f;

}  // namespace

void RunReport::StartLevel(int level, double now, int daily) {
  daily_ = daily;
  // Starting the same level again keeps its restarts, lost lives and last loss; the clock and
  // headway below begin anew either way.
  if (level != level_) {
    restarts_ = 0;
    livesLost_ = 0;
    lastLossPiece_ = "(none)";
    lastLossCause_ = "(none)";
  }
  level_ = level;
  levelStart_ = now;
  furthestIndex_ = 0;
  headwayStarted_ = false;
  lives_ = Player::GetLifes();
}

void RunReport::Won(double now) {
  wonIn_ = now - levelStart_;
  ++levelsWon_;
}

void RunReport::WriteLevelLine() {
  const long coins = Player::GetCoins();
  if (daily_ != 0)
    Log::Info("Autopilot daily {0}: won in {1} s, coins {2}, lives lost {3}", Calendar::DateText(daily_),
              static_cast<int>(std::lround(wonIn_)), coins - coinsLogged_, livesLost_);
  else
    Log::Info("Autopilot level {0}: won in {1} s, coins {2}, lives lost {3}", level_, static_cast<int>(std::lround(wonIn_)),
            coins - coinsLogged_, livesLost_);
  // The next line counts from here: a balance of 120 and then 200 logs 80.
  coinsLogged_ = coins;
}

void RunReport::CountLives() {
  const int lives = Player::GetLifes();
  // Going from 3 lives to 2 adds one; from 2 to 4 adds nothing but moves the baseline to 4. A loss
  // and a gain between two looks cancel out.
  livesLost_ += std::max(0, lives_ - lives);
  lives_ = lives;
}

void RunReport::BallLost(const content::TrackPath& path, Vec3 lostAt, const std::string& piece) {
  const size_t i = path.Nearest(lostAt);
  // With the nearest path point at height 10, a ball lost at 8.4 fell off, while one at 8.6 was
  // hit.
  const bool fell = lostAt.y < path.points[i].position.y - kFellDrop;
  lastLossPiece_ = piece;
  lastLossCause_ = fell ? "fell off the track" : "hit by a hazard";
  Log::Info("Autopilot level {0}: ball lost at ({1}, {2}, {3}) near {4}: {5}", level_, lostAt.x, lostAt.y, lostAt.z,
            lastLossPiece_, lastLossCause_);
  furthestIndex_ = 0;
  headwayStarted_ = false;
}

bool RunReport::Stalled(size_t pathIndex, double now) {
  // The first look at a ball starts the timer even at index 0. Rolling back never lowers the
  // furthest point, so regaining old ground is no headway.
  if (pathIndex > furthestIndex_ || !headwayStarted_) {
    furthestIndex_ = std::max(furthestIndex_, pathIndex);
    lastHeadwayAt_ = now;
    headwayStarted_ = true;
    return false;
  }
  return now - lastHeadwayAt_ > kStallTime;
}

void RunReport::ReportStuck(const std::string& near) const {
  Log::Error("Autopilot: level {0} cannot be won: the ball has made no headway for {1} s near {2}", level_, kStallTime,
             near);
}

bool RunReport::RestartedTooOften() {
  // Counted before comparing: the first two restarts return false, the third logs the error.
  if (++restarts_ < kMaxRestarts) return false;
  Log::Error("Autopilot: level {0} cannot be won: lost {1} times over; last ball lost near {2}: {3}", level_, restarts_,
             lastLossPiece_, lastLossCause_);
  return true;
}

}  // namespace app
