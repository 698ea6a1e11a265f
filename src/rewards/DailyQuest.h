#pragma once
// One row of the daily quests screen: the task, its reward, its progress, and whether it waits to be
// taken (`done`) or has been taken (`check`).

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "profile/Quest.h"

class DailyQuest : public Component {
 public:
  Ref<Label> taskText;
  Ref<Label> rewardText;
  // Shown while the quest is done and its reward not taken.
  Ref<GameObject> done;
  // Shown once the reward has been taken.
  Ref<GameObject> check;
  // 0 to 1.
  Ref<Slider> progressBar;
  Ref<Label> progressText;

  // Shows `q`, which must outlive the row's use of it.
  void SetQuest(Quest& q);
  // The row's claim control: pays a done quest once, then shows the row again.
  void GetQuestReward();

 private:
  void Refresh();

  Quest* quest = nullptr;
};
