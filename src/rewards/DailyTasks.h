#pragma once
// The list on the daily quests screen: fills its rows with the day's quests at its first frame.

#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "rewards/DailyQuest.h"
#include "profile/Quest.h"

class DailyTasks : public Component {
 public:
  // Scene data: the three rows.
  std::vector<Ref<DailyQuest>> dailyQuestHolders;
  // The manager's quests themselves, so a reward taken on a row is the day's quest taken; valid until the
  // day's quests are drawn or loaded again.
  std::vector<Quest*> dailyQuests;

  // Row i shows quest i.
  void SetTasks();

  void Start() override;
};
