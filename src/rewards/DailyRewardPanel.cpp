#include "rewards/DailyRewardPanel.h"

#include "core/PlayerOptions.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "profile/Analytics.h"
#include "profile/Player.h"

namespace {
constexpr int kWeek = 7;
// Day 7 of the cycle pays this entry on top of its own.
constexpr size_t kExtraEntry = 7;
}  // namespace

std::string DailyRewardPanel::Reward::ToString() const {
  return std::string(Name(type)) + " " + std::to_string(amount);
}

void DailyRewardPanel::Start() {
  // A damaged counter can be negative; the cycle still has to land on one of the seven days.
  today = (Player::GetInt("days") % kWeek + kWeek) % kWeek;
  Log::Info("Today reward {0}", today);
  SetDailyReward(today);
}

int DailyRewardPanel::PlateOf(int day) { return day == 0 ? kWeek - 1 : day - 1; }

void DailyRewardPanel::SetDailyReward(int day) {
  const int d = PlateOf(day);
  for (int i = 0; i <= d && i < static_cast<int>(rewardPlates.size()); ++i) {
    DailyReward* plate = rewardPlates[static_cast<size_t>(i)].Get();
    if (!plate) continue;
    plate->SetUp(i < d || !Player::newDay ? DailyReward::State::Taken : DailyReward::State::Active);
  }
}

void DailyRewardPanel::GetDailyReward() {
  // A second press, or a later scene of the same day, must not pay the day again.
  if (!Player::newDay) {
    Log::Warning("The daily reward of this day is taken already");
    return;
  }
  // Both rewards of the seventh day, and the day's reward no longer due, are one save.
  const PlayerPrefs::SaveGroup reward;
  Player::DailyRewardTaken();
  const int d = PlateOf(today);
  Analytics::Custom("DailyRewardGet", AnalyticParam("day", d + 1));
  Grant(static_cast<size_t>(d));
  if (d == kWeek - 1) Grant(kExtraEntry);
  PlayerPrefs::Save();
  FlyCoins(static_cast<size_t>(d));
}

void DailyRewardPanel::FlyCoins(size_t day) {
  if (day >= rewardList.size() || rewardList[day].type != Resource::Coin) return;
  if (day >= rewardPlates.size() || !rewardPlates[day]) return;
  // Reduced motion sends a few coins rather than a shower.
  const size_t count = PlayerOptions::ReducedMotion() ? flyingCoins.size() / 3 : flyingCoins.size();
  SendCoins(flyingCoins, count, &rewardPlates[day]->gameObject(), coinCounter);
}

void DailyRewardPanel::Grant(size_t entry) {
  if (entry >= rewardList.size()) {
    Log::Warning("The daily reward table has no entry {0}: nothing granted for it", entry);
    return;
  }
  const Reward& reward = rewardList[entry];
  Player::AddResource(reward.type, reward.amount);
  Analytics::GetResource(reward.type, reward.amount, "dailyReward");
  Log::Info("Player get {0}", reward.ToString());
}
