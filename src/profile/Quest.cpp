/*
 * Takes a quest from counting to payment: Progress raises the count, CheckQuest marks it done,
 * GetReward pays coins.
 */
#include "profile/Quest.h"

#include "profile/Player.h"

void Quest::Progress() {
  if (current < amount) current += type == PickType::Coin ? kCoinValue : 1;
}

void Quest::CheckQuest() {
  if (current >= amount) isDone = true;
}

void Quest::GetReward() {
  if (!isDone || isGet) return;
  isGet = true;
  OnRewardTaken.Invoke();
  Player::AddResource(Resource::Coin, reward);
}
