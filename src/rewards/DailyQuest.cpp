/*
 * Binds the row to a quest it points at but does not own, and redraws its widgets from that quest
 * after binding and after each claim.
 */
#include "rewards/DailyQuest.h"

#include <string>

#include "platform/Log.h"

void DailyQuest::SetQuest(Quest& q) {
  quest = &q;
  Log::Info("{0} - {1} / {2}", q, q.current, q.amount);
  Refresh();
}

void DailyQuest::GetQuestReward() {
  if (!quest) {
    Log::Warning("Daily quest row " + name() + " has no quest to reward");
    return;
  }
  // The quest itself decides whether anything is paid; the row redraws either way.
  quest->GetReward();
  Refresh();
}

void DailyQuest::Refresh() {
  if (taskText) taskText->text = quest->discription;
  if (rewardText) rewardText->text = std::to_string(quest->reward);
  // A target of 0 or less shows a full bar instead of dividing by zero; 20 of 50 gives 0.4.
  if (progressBar)
    progressBar->SetValue(quest->amount > 0 ? static_cast<float>(quest->current) / static_cast<float>(quest->amount)
                                            : 1.0f);
  if (progressText) progressText->text = std::to_string(quest->current) + "/" + std::to_string(quest->amount);
  // Both marks go off first, so a row given another quest keeps no old mark.
  if (done) done->SetActive(false);
  if (check) check->SetActive(false);
  if (quest->isGet) {
    if (check) check->SetActive(true);
  } else if (quest->isDone && done) {
    done->SetActive(true);
  }
}
