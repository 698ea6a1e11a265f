/*
 * Collects pointers into the quest manager's list and hands them to the rows in order. The list is
 * read once, at start, so the day's quests must be drawn or loaded before that.
 */
#include "rewards/DailyTasks.h"

#include "platform/Log.h"
#include "rewards/GameTasksManager.h"

void DailyTasks::Start() {
  dailyQuests.clear();
  if (!GameTasksManager::Instance) {
    Log::Warning("Daily quests screen without a quest manager in the scene");
    return;
  }
  for (Quest& quest : GameTasksManager::Instance->dailyTasks) dailyQuests.push_back(&quest);
  SetTasks();
}

void DailyTasks::SetTasks() {
  // A mismatch is only logged: the loop stops at the shorter list, so with 3 rows and 2 quests the
  // third row is left untouched.
  if (dailyQuestHolders.size() != dailyQuests.size())
    Log::Warning("Daily quests screen has {0} rows for {1} quests", dailyQuestHolders.size(), dailyQuests.size());
  for (std::size_t i = 0; i < dailyQuestHolders.size() && i < dailyQuests.size(); ++i)
    if (dailyQuestHolders[i]) dailyQuestHolders[i]->SetQuest(*dailyQuests[i]);
}
