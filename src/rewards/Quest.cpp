#include "rewards/Quest.h"

#include "profile/Player.h"
#include "rewards/GameTasksManager.h"

void Quest::Progress() {
  if (current < amount) current += type == PickType::Coin ? 10 : 1;
}

void Quest::CheckQuest() {
  if (current >= amount) isDone = true;
}

void Quest::GetReward() {
  if (!isDone || isGet) return;
  isGet = true;
  // Stored before the coins: paying flushes the store, so the coins and the taken mark land in one commit.
  if (GameTasksManager::Instance) GameTasksManager::Instance->SaveQuests();
  Player::AddResource(Resource::Coin, reward);
}
