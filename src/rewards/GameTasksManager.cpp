/*
 * Keeps the day's quests in step with the store. Start either draws new quests or rebuilds the
 * stored ones from the catalogue, and whatever cannot be rebuilt falls back to a new draw. From
 * then on pick-ups move the counts through CheckQuests, and each change is written back by
 * SaveQuests. The list itself belongs to the player record, so it outlives this object.
 */
#include "rewards/GameTasksManager.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "core/stuff/JsonHelper.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "rewards/QuestData.h"

using Quorvane::Stuff::JsonHelper;

namespace {
constexpr const char* kDailyTasks = "daily_tasks";
constexpr std::size_t kQuestsPerDay = 3;
}  // namespace

void GameTasksManager::SetAllTasks(std::vector<Quest> tasks) {
  allTasks = std::move(tasks);
  // Only reports a mismatch; the catalogue is kept as given.
  for (std::size_t i = 0; i < allTasks.size(); ++i)
    if (allTasks[i].id != static_cast<int>(i))
      Log::Warning("Quest \"{0}\" has id {1} at catalogue position {2}", allTasks[i], allTasks[i].id, i);
}

void GameTasksManager::Awake() {
  StaticInstance::Awake();
  Quest::OnRewardTaken.Add(this, &GameTasksManager::StoreTakenReward);
}

void GameTasksManager::OnDestroy() { Quest::OnRewardTaken.Remove(this, &GameTasksManager::StoreTakenReward); }

void GameTasksManager::StoreTakenReward() {
  // A manager that is not the registered instance must not write to the store.
  if (Instance == this) SaveQuests();
}

// Pick-ups count only while the manager is enabled, whereas taken rewards are heard from Awake to
// OnDestroy.
void GameTasksManager::OnEnable() { Player::OnPickUp.Add(this, &GameTasksManager::CheckQuests); }

void GameTasksManager::OnDisable() { Player::OnPickUp.Remove(this, &GameTasksManager::CheckQuests); }

void GameTasksManager::Start() {
  // Another scene of this run already has the day's quests.
  if (!dailyTasks.empty()) return;
  if (Player::newDay) GenerateQuests();
  else GetQuests();
}

void GameTasksManager::GenerateQuests() {
  if (allTasks.size() < kQuestsPerDay)
    Log::Error("Quest catalogue holds {0} quests, {1} needed", allTasks.size(), kQuestsPerDay);
  SystemRandom random;
  // Each catalogue entry gets a random key, and the entries with the lowest keys are drawn, so no
  // entry comes up twice. Keys 50, 7, 30, 90 draw positions 1, 2 and 0.
  std::vector<std::pair<int, const Quest*>> keyed;
  keyed.reserve(allTasks.size());
  for (const Quest& quest : allTasks) keyed.emplace_back(random.Next(), &quest);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Quest> drawn;
  for (std::size_t i = 0; i < keyed.size() && i < kQuestsPerDay; ++i) drawn.push_back(*keyed[i].second);
  // Replaces the contents of the player record's list, so pointers to the earlier quests no longer
  // hold.
  dailyTasks = std::move(drawn);
  SaveQuests();
}

void GameTasksManager::GetQuests() {
  const std::string text = PlayerPrefs::GetString(kDailyTasks);
  Log::Info("Get player dailys " + text);
  if (text.empty()) {
    GenerateQuests();
    return;
  }
  const std::optional<std::vector<QuestData>> stored = JsonHelper::FromJson<QuestData>(text);
  // Fewer than three entries cannot fill a day; entries past the third are ignored.
  if (!stored || stored->size() < kQuestsPerDay) {
    Log::Warning("Stored daily quests are unreadable, drawing new ones: " + text);
    GenerateQuests();
    return;
  }
  Log::Info("Player dailys {0}", JsonHelper::ToJson(*stored));
  const std::vector<QuestData>& entries = *stored;
  // A draw never repeats a position, so three zeros cannot be a real day. Testing this before the
  // duplicate check redraws without a warning.
  if (entries[0].index == 0 && entries[1].index == 0 && entries[2].index == 0) {
    GenerateQuests();
    return;
  }
  // All three entries are checked before the first is used, so a bad one leaves the current list
  // untouched.
  std::set<int> seen;
  for (std::size_t i = 0; i < kQuestsPerDay; ++i) {
    const int index = entries[i].index;
    // A save from another catalogue, or a hand-edited one, would show a quest twice or none at all.
    if (index < 0 || static_cast<std::size_t>(index) >= allTasks.size() || !seen.insert(index).second) {
      Log::Warning("Stored daily quest {0} is not in the catalogue, drawing new ones", index);
      GenerateQuests();
      return;
    }
  }
  std::vector<Quest> loaded;
  for (std::size_t i = 0; i < kQuestsPerDay; ++i) {
    // Text, reward and target come from the catalogue; the store supplies only the count and the
    // taken mark.
    Quest quest = allTasks[static_cast<std::size_t>(entries[i].index)];
    quest.current = entries[i].current;
    quest.isGet = entries[i].isGet;
    // The done mark is not stored, so it is worked out again from the count: 50 of 50 loads as
    // done.
    quest.CheckQuest();
    loaded.push_back(std::move(quest));
  }
  dailyTasks = std::move(loaded);
  // Writes the list back in the current form, which adds a missing "isGet" and drops surplus
  // entries.
  SaveQuests();
}

void GameTasksManager::SaveQuests() {
  std::vector<QuestData> entries;
  entries.reserve(dailyTasks.size());
  for (const Quest& quest : dailyTasks) {
    Log::Info("Save quest {0}", quest);
    Log::Info("Save quest {0}", quest.id);
    entries.push_back({quest.id, quest.current, quest.isGet});
  }
  const std::string text = JsonHelper::ToJson(entries);
  Log::Info("Save player dailys " + text);
  PlayerPrefs::SetString(kDailyTasks, text);
}

void GameTasksManager::CheckQuests(PickType type) {
  bool changed = false;
  for (Quest& quest : dailyTasks) {
    // A finished quest stops counting, so later pick-ups cause no further store writes for it.
    if (quest.isDone || quest.type != type) continue;
    quest.Progress();
    quest.CheckQuest();
    changed = true;
  }
  if (changed) SaveQuests();
}
