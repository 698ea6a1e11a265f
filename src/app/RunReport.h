#pragma once
// The autopilot's account of its run. One info line per won level: "Autopilot level N: won in S s, coins C,
// lives lost L", C being what the balance gained since the line before (the daily reward, the chest and bought
// lives included), so the lines add up to the balance of a fresh save. A lost ball is logged with where (the
// piece nearest) and why; a level lost three times over, or on which the ball stops getting further, is logged
// as an error.

#include <cstddef>
#include <string>

#include "platform/Math.h"

namespace content {
class TrackPath;
}

namespace app {

class RunReport {
 public:
  // A level lost this many times over (restarted with no lives left) is reported as one that cannot be won.
  static constexpr int kMaxRestarts = 3;

  // The run of `level` starts at game time `now`; a level other than the last one starts its counts afresh.
  // `daily`: the date of the Daily Run being played, 0 for a level of the game (its line then names the date:
  // "Autopilot daily YYYY-MM-DD: won in S s, ...").
  void StartLevel(int level, double now, int daily);
  // The level was won at game time `now`.
  void Won(double now);
  // Logs the won level's line.
  void WriteLevelLine();
  // Counts the lives lost since the last look; a bought or picked-up life is no loss.
  void CountLives();
  // Says where (`piece`, the one nearest) and why the ball was lost at `lostAt`; the next ball's headway is
  // measured afresh.
  void BallLost(const content::TrackPath& path, Vec3 lostAt, const std::string& piece);
  // Notes how far along the line the ball is at game time `now`; true when it has made no headway for too long.
  bool Stalled(size_t pathIndex, double now);
  // Logs that the ball is stuck `near` a piece: the level cannot be won.
  void ReportStuck(const std::string& near) const;
  // The level was restarted with no life left; true when that was once too often, which is then logged.
  bool RestartedTooOften();

  int Level() const { return level_; }
  int LevelsWon() const { return levelsWon_; }
  int LivesLost() const { return livesLost_; }
  int Restarts() const { return restarts_; }

 private:
  // The level being played: its number, when the run began, how long the won run took, the lives lost on
  // it (over restarts too) and how often it was restarted with no life left.
  int level_ = 0;
  int daily_ = 0;
  double levelStart_ = 0;
  double wonIn_ = 0;
  int livesLost_ = 0;
  int restarts_ = 0;
  int levelsWon_ = 0;
  int lives_ = 0;
  long coinsLogged_ = 0;
  // Where and why the last ball of this level was lost.
  std::string lastLossPiece_;
  std::string lastLossCause_;
  // The furthest point this ball has reached and when it last got further.
  size_t furthestIndex_ = 0;
  double lastHeadwayAt_ = 0;
  bool headwayStarted_ = false;
};

}  // namespace app
