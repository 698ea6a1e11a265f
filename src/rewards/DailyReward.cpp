/*
 * Sets each look by its own comparison with the state, so a change of state also clears the
 * earlier look.
 */
#include "rewards/DailyReward.h"

void DailyReward::SetUp(State state) {
  if (active) active->SetActive(state == State::Active);
  if (taken) taken->SetActive(state == State::Taken);
}
