#pragma once
// Which track a date gets: its difficulty by the weekday (Monday the easiest, Sunday the hardest), the seeds it
// tries in turn, and the band its newcomers' first tries must fall in for a seed to be offered. All of it is
// whole-number arithmetic on the date, so every device and the browser get the same tracks from the same build.

#include <cstdint>

namespace content {

// Newcomer first tries each seed is measured by (half on the keys, half with a thumb on the joystick).
inline constexpr int kDailyNewcomers = 10;
// Seeds a date tries before it gives up (the log says so and the date offers no run).
inline constexpr int kDailySeedTries = 40;

struct DailyPlan {
  int date = 0;
  int difficulty = 0;
  // Newcomer first-try wins out of kDailyNewcomers, both ends included.
  int bandLow = 0;
  int bandHigh = 0;
  bool InBand(int wins) const { return wins >= bandLow && wins <= bandHigh; }
};

// The plan of YYYYMMDD `date`.
DailyPlan PlanDay(int date);
// The date's seed for try `attempt` (0 first); a seed that fails its proof gives way to the next attempt's.
uint64_t DailySeed(int date, int attempt);

}  // namespace content
