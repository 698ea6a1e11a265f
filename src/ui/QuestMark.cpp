/*
 * Scans the daily quests on each refresh and switches the mark only when the answer differs from
 * its present state.
 */
#include "ui/QuestMark.h"

#include <algorithm>

#include "profile/Player.h"

void QuestMark::Refresh() {
  if (!mark) return;
  const bool ready = std::any_of(Player::dailyQuests.begin(), Player::dailyQuests.end(),
                                 [](const Quest& q) { return q.isDone && !q.isGet; });
  if (mark->activeSelf() != ready) mark->SetActive(ready);
}
