#pragma once
// The week of daily rewards: lays out the seven plates from the profile's day counter and pays today's
// reward. The seventh day of the cycle pays an extra reward as well. Coins paid fly from today's plate into
// the menu's coin counter (a few coins under reduced motion).

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "profile/Resource.h"
#include "rewards/CoinToBar.h"
#include "rewards/DailyReward.h"

class DailyRewardPanel : public Component {
 public:
  struct Reward {
    Resource type = Resource::Coin;
    int amount = 0;
    // "Coin 100".
    std::string ToString() const;
  };

  // Scene data: entries 0 to 6 pay days 1 to 7 of the cycle, entry 7 is day 7's extra.
  std::vector<Reward> rewardList;
  // Scene data: the seven plates, day 1 first.
  std::vector<Ref<DailyReward>> rewardPlates;
  // Scene data: the coins that fly when coins are paid (outside the screen, which closes as they leave), and
  // the counter they fly into.
  std::vector<Ref<CoinToBar>> flyingCoins;
  Ref<GameObject> coinCounter;

  // Reads the day of the cycle and lays the plates out once.
  void Start() override;
  // Lays out the plates for cycle day 0 to 6 (0 is the seventh day): earlier plates taken, today's ready
  // while its reward is not taken yet, later plates left as the scene has them.
  void SetDailyReward(int day);
  // Pays today's reward, once per play day: without a new day it grants nothing and warns.
  void GetDailyReward();

 private:
  // The plate index of a cycle day.
  static int PlateOf(int day);
  void Grant(size_t entry);
  // Sends the flying coins from the plate of `day` (0 is day 1) when that day paid coins.
  void FlyCoins(size_t day);

  // The day counter modulo 7.
  int today = 0;
};
