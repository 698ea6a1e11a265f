#pragma once
// The run in progress, kept in the save (store key "run") each time a checkpoint is taken, so a game ended
// from outside (a phone's system closing it in the background, a crash, a reload of the page) goes on from
// there at its next start: the level, the checkpoint, the lives and the level's coins as they were then, and
// which of the level's pick-ups the run had taken. A run the player ends (a win, a restart, leaving through
// the pause menu or the lose panel, a new game) is forgotten.

#include <optional>
#include <vector>

struct RunRecord {
  int level = 0;
  // Index of the checkpoint in track order.
  int checkpoint = -1;
  int lives = 0;
  // Coins picked up in the level so far (paid at the win).
  int coins = 0;
  // The pick-ups gone from the track, by their place among the level's pick-ups in creation order.
  std::vector<int> taken;
  // The lose panel's free life was taken in this run (a run kept before there was such a thing had not).
  bool freeLifeTaken = false;

  // The stored run; none when no run is kept, and none with one warning when what is kept is not a run.
  static std::optional<RunRecord> Stored();
  // Keeps this run, committed at once.
  void Store() const;
  // No run is kept any more (in the commit it is part of, when a group is open).
  static void Forget();
};
