#pragma once
// One daily quest: the catalogue's values and the day's progress.

#include <string>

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
};
