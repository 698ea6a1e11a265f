/*
 * Keeps lifetime figures directly in the store with no copy in memory, the furthest win as a
 * maximum and the others as running sums.
 */
#include "profile/PlayTallies.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/Math.h"
#include "platform/PlayerPrefs.h"

namespace {
constexpr const char* kWonBest = "won_best";
constexpr const char* kCoinsEarned = "coins_earned";
constexpr const char* kBallsLost = "balls_lost";
constexpr const char* kPlaySeconds = "play_seconds";

int Read(const char* key) { return PlayerPrefs::GetInt(key, 0, 0, INT_MAX); }
void Add(const char* key, long long amount) {
  // Amounts of zero or less are dropped, so a sum never shrinks, and it saturates instead of
  // overflowing.
  if (amount > 0) PlayerPrefs::SetInt(key, Mathf::AddSaturated(Read(key), amount));
}
}  // namespace

int PlayTallies::LevelsWon() { return Read(kWonBest); }
int PlayTallies::CoinsEarned() { return Read(kCoinsEarned); }
int PlayTallies::BallsLost() { return Read(kBallsLost); }
int PlayTallies::SecondsPlayed() { return Read(kPlaySeconds); }

void PlayTallies::Won(int level) {
  if (level > LevelsWon()) PlayerPrefs::SetInt(kWonBest, level);
}

void PlayTallies::Earned(int coins) { Add(kCoinsEarned, coins); }
void PlayTallies::BallLost() { Add(kBallsLost, 1); }
// Each call is rounded by itself: 0.4 s adds nothing, 0.6 s adds 1.
void PlayTallies::Played(float seconds) { Add(kPlaySeconds, std::llround(std::max(seconds, 0.0f))); }
