#pragma once
// The day's three quests: drawn from the scene's catalogue on a new play day, loaded from the store
// otherwise, counted from the player's pick-ups, and stored under "daily_tasks" whenever a count moves
// (flushed with the store's next flush) so progress and taken rewards outlive a restart.

#include <vector>

#include "core/StaticInstance.h"
#include "profile/Player.h"
#include "profile/Quest.h"

class GameTasksManager : public StaticInstance<GameTasksManager> {
 public:
  // The day's quests: the very list the player record keeps across scene loads.
  std::vector<Quest>& dailyTasks = Player::dailyQuests;

  // Scene data: the catalogue. Each quest's id must equal its position, since the store keeps ids and
  // reads them back as positions; a mismatch is logged.
  void SetAllTasks(std::vector<Quest> tasks);

  // Draws a new day's three quests and stores them.
  void GenerateQuests();
  // Loads the day's quests from the store, or draws new ones when there is nothing usable.
  void GetQuests();
  void SaveQuests();

  // Listens for taken rewards from its creation to its removal, as long as it is the registered instance.
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void CheckQuests(PickType type);
  void StoreTakenReward();

  std::vector<Quest> allTasks;
};
