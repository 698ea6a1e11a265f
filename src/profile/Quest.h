#pragma once
// One daily quest: the catalogue's values and the day's progress.

#include <string>

#include "platform/WorldEvent.h"
#include "profile/Resource.h"

struct Quest {
  // Its position in the catalogue; the stored form relies on that.
  int id = 0;
  // The task line shown to the player.
  std::string discription;
  // Coins paid when the reward is taken.
  int reward = 0;
  // Which pick-ups count.
  PickType type = PickType::Coin;
  // The target count.
  int amount = 0;
  bool isDone = false;
  // The reward has been taken.
  bool isGet = false;
  int current = 0;

  // A reward is taken, before it is paid: the quest manager stores the quests then, so the coins and the taken
  // mark land in one commit (paying flushes the store).
  static inline WorldEvent<> OnRewardTaken;

  // Below the target, counts one matching pick-up: a coin counts its worth (kCoinValue), anything else 1.
  void Progress();
  // Done once the count reaches or passes the target, so a coin target off the steps of 10 still finishes.
  void CheckQuest();
  // Pays the reward of a done quest, once; anything else pays nothing.
  void GetReward();

  // Log lines show the task line.
  std::string ToString() const { return discription; }
};
