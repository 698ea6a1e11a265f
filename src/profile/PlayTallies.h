#pragma once
// The lifetime figures the profile shows, each kept under a store key of its own and written in the commit of
// what it counts: the furthest level won ("won_best", with the win), coins earned from any source
// ("coins_earned", with the coins), balls lost ("balls_lost", with the life) and seconds of play ("play_seconds",
// at each end of play: the finish, the lose panel, leaving the level). A stored value that is negative or of the
// wrong kind reads as 0 with a warning.

class PlayTallies {
 public:
  PlayTallies() = delete;

  static int LevelsWon();
  static int CoinsEarned();
  static int BallsLost();
  static int SecondsPlayed();

  // A level was won: the furthest won goes up to it, never down (a replay of an earlier level changes nothing).
  static void Won(int level);
  static void Earned(int coins);
  static void BallLost();
  // Adds play time, rounded to the second.
  static void Played(float seconds);
};
