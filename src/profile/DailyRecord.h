#pragma once
// The Daily Run's part of the save: the proven track of the latest day it was prepared for, the best finish of
// the latest day played (time and stars), the streak of days in a row with a finished run, and the last date the
// first-finish coins were paid. Only the latest day is kept of each: a day is never played again once the next
// has come, so the save does not grow with the days. Dates are YYYYMMDD integers.

#include <cstdint>
#include <optional>
#include <string>

#include "profile/LevelRecord.h"

class DailyRecord {
 public:
  // Coins paid for the first finished run of a date.
  static constexpr int kFirstFinishCoins = 150;

  // What the proof found for a date; a track is offered only once it has one.
  struct Proof {
    int date = 0;
    uint64_t seed = 0;
    int difficulty = 0;
    // Seeds tried for the date, this one included (1: the date's first seed passed).
    int tries = 0;
    // The expert autopilot's winning time, and how many of the newcomer pilots won on their first try.
    int expertMs = 0;
    int newcomerWins = 0;
    int newcomers = 0;
    // The third star's time in whole seconds: the newcomers' median winning time, rounded up.
    int parSeconds = 0;
    // The build that proved it: another build's generator may lay another track from the same seed.
    std::string build;
  };

  // What finishing a daily run changed.
  struct Finish {
    bool newBest = false;
    // Coins paid now: kFirstFinishCoins for the date's first finish, else 0.
    int coins = 0;
    int streak = 0;
  };

  // The date's stored proof for this build, if there is one; a broken or out-of-range entry reads as none,
  // with one warning, so the proof is simply run again.
  static std::optional<Proof> StoredProof(int date, const std::string& build);
  static void KeepProof(const Proof& proof);
  static std::string ProofText(const Proof& proof);
  static std::optional<Proof> ParseProof(const std::string& text);

  // Records a won run of `date`: the best time and stars of the day, the streak and the first finish's coins.
  // Writes only: the caller's save group commits them with the rest of the win.
  static Finish Keep(int date, const LevelRecord::Result& result, int ms);
  // The day's best run, 0 when `date` has none.
  static int BestMs(int date);
  static int Stars(int date);
  // Days in a row up to `today` with a finished run; a day missed since the last finish makes it 0.
  static int Streak(int today);
  // "Rollway daily 2027-01-05: 48.2 s, 3 stars, streak 4", empty when `date` has no finish.
  static std::string ShareText(int date);
};
