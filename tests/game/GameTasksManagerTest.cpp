/*
 * Checks the daily quests from the draw to the paid reward. GameTasksManager either takes the
 * three quests stored under "daily_tasks" or draws new ones from its catalogue, and puts them in
 * the list that Player holds. Pick-ups reported to Player raise the counts in that list, and each
 * change is written back to the store as JSON. The screen tests add rows with claim buttons on top
 * of the same list. Most tests set up the player with NewEnter first, then fix the quests, and
 * build the manager last, since its first frame settles which quests the day has.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GameCoreTestSupport.h"
#include "StorageTestSupport.h"
#include "UiFixtures.h"
#include "platform/PlayerPrefs.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "rewards/DailyQuest.h"
#include "rewards/DailyTasks.h"
#include "rewards/GameTasksManager.h"

namespace {

using gamecore_test::kFrame;

// Each id equals the quest's position, which Adopt relies on when it uses an id as an index and
// which SetAllTasks checks. The last quest has a target of 45 because a coin pick-up adds ten, so
// its count can only step over the target.
std::vector<Quest> Catalogue() {
  return {
      {.id = 0, .discription = "Collect 50 coins", .reward = 100, .type = PickType::Coin, .amount = 50},
      {.id = 1, .discription = "Pick up 2 shields", .reward = 50, .type = PickType::Shield, .amount = 2},
      {.id = 2, .discription = "Win 3 levels", .reward = 150, .type = PickType::Level, .amount = 3},
      {.id = 3, .discription = "Pick up a magnet", .reward = 30, .type = PickType::Magnet, .amount = 1},
      {.id = 4, .discription = "Collect 45 coins", .reward = 80, .type = PickType::Coin, .amount = 45},
  };
}

// Reads the raw JSON, so tests can compare the exact save format and not just what the manager
// makes of it.
std::string Stored() { return PlayerPrefs::GetString("daily_tasks"); }

// Keeps the order of the quests, since the order on screen and in the save matters too.
std::vector<int> Ids(const std::vector<Quest>& quests) {
  std::vector<int> ids;
  for (const Quest& q : quests) ids.push_back(q.id);
  return ids;
}

class GameTasksManagerTest : public gamecore_test::GameCoreTest {
 protected:
  GameTasksManagerTest() { engine::InputFeed::SetScreenSize(540, 960); }

  // A level scene holding the quest manager with the five-quest catalogue; runs its first frame.
  GameTasksManager& BuildManager() {
    GameTasksManager* manager = nullptr;
    world->Build([&] {
      manager = &GameObject::Create("Tasks").AddComponent<GameTasksManager>();
      manager->SetAllTasks(Catalogue());
    });
    // The quests are loaded or drawn in this first frame, so the manager is ready for use only
    // after it. The returned reference belongs to the current world and must not be used after
    // another NewRun.
    world->AdvanceFrame(kFrame);
    return *manager;
  }

  // The day's quests are exactly these catalogue entries (made as if drawn earlier in this run).
  static void Adopt(const std::vector<int>& ids) {
    // Call this before BuildManager, so that the manager finds the quests in place and draws none.
    // The ids must be 0 to 4, as they index the catalogue without a check.
    const std::vector<Quest> catalogue = Catalogue();
    Player::dailyQuests.clear();
    for (int id : ids) Player::dailyQuests.push_back(catalogue[static_cast<size_t>(id)]);
  }

  static void Pick(PickType type, int times) {
    for (int i = 0; i < times; ++i) Player::PickUp(type);
  }
};

TEST_F(GameTasksManagerTest, NewDayDrawsThreeDistinctQuestsAndStoresTheirIdsAndCounts) {
  Player::NewEnter();
  // Marks the day as new, so the manager has to draw.
  Player::newDay = true;
  GameTasksManager& manager = BuildManager();

  ASSERT_EQ(manager.dailyTasks.size(), 3u);
  // The addresses are compared and not the contents: the manager works on the player's own list,
  // so a count raised through Player shows in both without copying.
  EXPECT_EQ(&manager.dailyTasks, &Player::dailyQuests.Get());
  const std::vector<int> ids = Ids(manager.dailyTasks);
  EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 3u);
  for (int id : ids) EXPECT_TRUE(id >= 0 && id < 5) << id;
  // Builds the expected save from the ids drawn, as the draw is random. The commas go before every
  // entry but the first, and a fresh quest has a count of 0 and its reward not yet taken.
  std::string expected = "{\"Items\":[";
  for (size_t i = 0; i < ids.size(); ++i)
    expected += (i ? "," : "") + std::string("{\"index\":") + std::to_string(ids[i]) +
                ",\"current\":0,\"isGet\":false}";
  EXPECT_EQ(Stored(), expected + "]}");

  // The draw is a shuffle, not the catalogue's head: over many draws more than one quest comes first.
  std::set<int> firsts;
  // If each of the five quests is equally likely to come first, forty draws that all start with
  // the same one are practically impossible, so this does not fail by chance.
  for (int i = 0; i < 40; ++i) {
    manager.GenerateQuests();
    firsts.insert(manager.dailyTasks.front().id);
  }
  EXPECT_GT(firsts.size(), 1u);
}

TEST_F(GameTasksManagerTest, CountsOnlyMatchingPickUpsUntilTheTargetIsReachedOrPassed) {
  // Each row names the first quest of the day, what is picked up and how often, and the count
  // expected. A coin pick-up adds ten: four give 40, five give 50. Eight would give 80, but the
  // quest is done at 50 and stops there. For the target of 45 the count goes from 40 to 50, and it
  // is kept at 50 rather than cut back.
  struct Case {
    const char* what;
    int questId;
    PickType pick;
    int times;
    int current;
    bool done;
  } cases[] = {
      {"four coins of fifty", 0, PickType::Coin, 4, 40, false},
      {"five coins make fifty", 0, PickType::Coin, 5, 50, true},
      {"a done quest stops counting", 0, PickType::Coin, 8, 50, true},
      {"a target off the steps of ten is passed and done", 4, PickType::Coin, 5, 50, true},
      {"a shield quest ignores coins", 1, PickType::Coin, 3, 0, false},
      {"each shield counts one", 1, PickType::Shield, 2, 2, true},
      {"two wins of three", 2, PickType::Level, 2, 2, false},
      {"three wins", 2, PickType::Level, 3, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new World holds a record of its own, set up afresh.
    NewRun();
    Player::NewEnter();
    // The quest under test comes first and the magnet quest second, as one that must not move. The
    // third only fills the day up and has to differ from the first, so it is quest 2 when quest 1
    // is tested and quest 1 otherwise.
    Adopt({c.questId, 3, c.questId == 1 ? 2 : 1});
    GameTasksManager& manager = BuildManager();
    Pick(c.pick, c.times);
    EXPECT_EQ(manager.dailyTasks[0].current, c.current);
    EXPECT_EQ(manager.dailyTasks[0].isDone, c.done);
    EXPECT_EQ(manager.dailyTasks[1].current, 0);  // the magnet quest saw nothing of its kind
  }
}

TEST_F(GameTasksManagerTest, EveryCountIsStoredAndOutlivesARestartOnceTheStoreIsFlushed) {
  // The order of these three declarations matters. They are destroyed in reverse: first the
  // fixture's store is made current again, then the file store closes, and the folder goes last.
  storage_test::TempDir dir;
  std::unique_ptr<engine::PrefsStore> store;
  // Back on the fixture's store before the file store goes, however the test ends.
  const std::unique_ptr<void, void (*)(void*)> restore(&prefs, [](void* p) {
    // The deleter frees nothing. The pointer is the fixture's own store, and the unique_ptr only
    // serves to run this call on every way out, a failed ASSERT included.
    engine::SetCurrentPrefs(static_cast<engine::PrefsStore*>(p));
  });
  store = std::make_unique<engine::PrefsStore>(dir.Path());
  engine::SetCurrentPrefs(store.get());

  Player::NewEnter();
  Adopt({0, 1, 2});
  BuildManager();
  Pick(PickType::Coin, 5);
  Pick(PickType::Shield, 1);
  // Read before Sync: the counts are already in the store after each pick-up, without waiting for
  // a flush.
  EXPECT_EQ(Stored(),
            "{\"Items\":[{\"index\":0,\"current\":50,\"isGet\":false},{\"index\":1,\"current\":1,\"isGet\":false},"
            "{\"index\":2,\"current\":0,\"isGet\":false}]}");
  // Writes the pending values to the file, the only thing the second store can read them from.
  Player::Sync();

  // The process ends; the next run reads the save file afresh on the same play day.
  store.reset();
  store = std::make_unique<engine::PrefsStore>(dir.Path());
  engine::SetCurrentPrefs(store.get());
  NewRun();
  // Made current once more after NewRun, so that NewEnter and the manager surely read the file and
  // not the fixture's store.
  engine::SetCurrentPrefs(store.get());
  Player::NewEnter();
  GameTasksManager& manager = BuildManager();

  ASSERT_EQ(Ids(manager.dailyTasks), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(manager.dailyTasks[0].current, 50);
  EXPECT_TRUE(manager.dailyTasks[0].isDone);
  EXPECT_EQ(manager.dailyTasks[1].current, 1);
  EXPECT_FALSE(manager.dailyTasks[1].isDone);
  // The second shield completes the quest only if counting goes on from the stored 1. A count that
  // had started over would stand at 1 of 2.
  Player::PickUp(PickType::Shield);
  EXPECT_TRUE(manager.dailyTasks[1].isDone);
}

TEST_F(GameTasksManagerTest, StoredQuestsAreLoadedOrReplacedByAFreshDraw) {
  // An empty `loaded` list stands for a fresh draw. Nothing stored and three zero indices both
  // count as no save and stay quiet, while a save that holds something unusable is replaced with a
  // warning.
  struct Case {
    const char* what;
    std::string stored;
    std::vector<int> loaded;  // empty: a fresh draw
    bool warned;
  } cases[] = {
      {"a save from before taken rewards were kept", R"({"Items":[{"index":3,"current":1},{"index":1,"current":2},{"index":4,"current":40}]})",
       {3, 1, 4}, false},
      {"nothing stored", "", {}, false},
      {"three zero indices", R"({"Items":[{"index":0,"current":0},{"index":0,"current":0},{"index":0,"current":0}]})",
       {}, false},
      {"not JSON", "{\"Items\":[", {}, true},
      {"fewer than three", R"({"Items":[{"index":3,"current":1}]})", {}, true},
      {"outside the catalogue", R"({"Items":[{"index":3,"current":1},{"index":9,"current":0},{"index":1,"current":0}]})",
       {}, true},
      {"one quest twice", R"({"Items":[{"index":3,"current":1},{"index":3,"current":0},{"index":1,"current":0}]})",
       {}, true},
  };
  Player::NewEnter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerPrefs::SetString("daily_tasks", c.stored);
    // The quests of the previous case are dropped so that only the stored text decides. The log is
    // emptied as well, or a warning from an earlier case would count for this one.
    Player::dailyQuests.clear();
    lines.clear();
    NewRun();
    GameTasksManager& manager = BuildManager();
    ASSERT_EQ(manager.dailyTasks.size(), 3u);
    EXPECT_EQ(!Lines(Log::Level::Warning).empty(), c.warned);
    if (c.loaded.empty()) {
      // A fresh draw can contain any three quests, so only their zero counts can be checked.
      for (const Quest& q : manager.dailyTasks) EXPECT_EQ(q.current, 0);
      continue;
    }
    EXPECT_EQ(Ids(manager.dailyTasks), c.loaded);
    EXPECT_TRUE(manager.dailyTasks[0].isDone);  // the magnet quest stored at its target of 1
    EXPECT_FALSE(manager.dailyTasks[0].isGet);
    EXPECT_EQ(manager.dailyTasks[1].current, 2);
    EXPECT_EQ(manager.dailyTasks[2].current, 40);
    EXPECT_FALSE(manager.dailyTasks[2].isDone);
    // The old save had no isGet fields. Loading it writes it back in full, with each reward marked
    // as not taken.
    EXPECT_EQ(Stored(),
              "{\"Items\":[{\"index\":3,\"current\":1,\"isGet\":false},{\"index\":1,\"current\":2,\"isGet\":false},"
              "{\"index\":4,\"current\":40,\"isGet\":false}]}");
  }
}

TEST_F(GameTasksManagerTest, ACatalogueWhoseIdsAreNotItsPositionsIsReported) {
  std::vector<Quest> catalogue = Catalogue();
  std::swap(catalogue[1], catalogue[2]);
  // No frame is run here: the warnings come from SetAllTasks itself. Swapping two entries puts
  // both out of place, so each is reported with its id and its position.
  world->Build([&] { GameObject::Create("Tasks").AddComponent<GameTasksManager>().SetAllTasks(catalogue); });
  EXPECT_EQ(Lines(Log::Level::Warning),
            (std::vector<std::string>{"Quest \"Win 3 levels\" has id 2 at catalogue position 1",
                                      "Quest \"Pick up 2 shields\" has id 1 at catalogue position 2"}));
}

// The daily quests screen: three rows, each with its claim button.
class DailyQuestTest : public GameTasksManagerTest {
 protected:
  // The pointers lead into the world in which the row was built and are dead once NewRun replaces
  // it. `claim` is the point to click for the row's button.
  struct Row {
    DailyQuest* quest;
    Label* task;
    Label* count;
    Slider* bar;
    GameObject* done;
    GameObject* check;
    Vec2 claim;
  };

  template <class T>
  static T& Part(const std::string& name, GameObject& holder) {
    GameObject& obj = GameObject::Create(name, &holder.transform());
    obj.AddComponent<RectTransform>();
    return obj.AddComponent<T>();
  }

  // Each call adds three rows to the end of `rows` and leaves the earlier ones there. After a
  // second run the live rows are therefore 3 to 5, and 0 to 2 must not be touched.
  void BuildScreen() {
    world->Build([&] {
      GameObject& canvas = uitest::MakeCanvas();
      auto& list = canvas.AddComponent<DailyTasks>();
      for (int i = 0; i < 3; ++i) {
        // The centres lie at y 400, 800 and 1200. With rows 300 high this leaves gaps of 100, so a
        // click meets only the row it is meant for.
        const Vec2 centre{540, 400.0f + 400.0f * static_cast<float>(i)};
        GameObject& holder = uitest::MakeWidget("Row" + std::to_string(i), canvas.transform(), centre, {1000, 300});
        auto& row = holder.AddComponent<DailyQuest>();
        row.taskText = &Part<Label>("Task", holder);
        row.rewardText = &Part<Label>("Reward", holder);
        row.progressText = &Part<Label>("Count", holder);
        row.progressBar = &Part<Slider>("Bar", holder);
        row.done = &GameObject::Create("Done", &holder.transform());
        row.check = &GameObject::Create("Check", &holder.transform());
        // The claim button sits 300 to the right of the row's centre.
        Button& claim = uitest::MakeButton("Claim", holder.transform(), {800, 150});
        claim.onClick.Add(&row, &DailyQuest::GetQuestReward);
        list.dailyQuestHolders.push_back(&row);
        rows.push_back({&row, row.taskText.Get(), row.progressText.Get(), row.progressBar.Get(), row.done.Get(),
                        row.check.Get(), centre + Vec2{300, 0}});
      }
    });
    // The rows show their quests only after this frame, so the tests read texts and bars from here
    // on.
    world->AdvanceFrame(kFrame);
  }

  std::vector<Row> rows;
};

TEST_F(DailyQuestTest, RowsShowTheDayOfQuestsAndADoneQuestPaysOnceThroughItsButton) {
  Player::NewEnter();
  Adopt({0, 1, 2});
  BuildManager();
  // Two coin pick-ups before the screen exists make 20 of 50, so the text must read 20/50 and the
  // bar 0.4 as soon as the row appears.
  Pick(PickType::Coin, 2);
  BuildScreen();
  EXPECT_EQ(rows[0].task->text, "Collect 50 coins");
  EXPECT_EQ(rows[0].count->text, "20/50");
  EXPECT_NEAR(rows[0].bar->value(), 0.4f, 1e-6f);
  EXPECT_EQ(rows[2].task->text, "Win 3 levels");
  EXPECT_FALSE(rows[0].done->activeSelf());

  // Not done yet: the button pays nothing.
  const int coins = Player::GetCoins();
  uitest::Click(*world, rows[0].claim);
  EXPECT_EQ(Player::GetCoins(), coins);

  Pick(PickType::Coin, 3);
  // The pick-ups came after the row was built, so it is handed its quest again to show the new
  // state.
  rows[0].quest->SetQuest(Player::dailyQuests[0]);
  EXPECT_TRUE(rows[0].done->activeSelf());
  EXPECT_FALSE(rows[0].check->activeSelf());

  // The first click pays 100 and marks the reward as taken, and the second must add nothing. The
  // row then goes from its "done" mark to its check mark.
  uitest::Click(*world, rows[0].claim);
  uitest::Click(*world, rows[0].claim);
  EXPECT_EQ(Player::GetCoins(), coins + 100);
  EXPECT_FALSE(rows[0].done->activeSelf());
  EXPECT_TRUE(rows[0].check->activeSelf());
  EXPECT_EQ(prefs.PendingCount(), 0u);  // the taken mark went out with the coins' flush

  // Next run, same day: the reward stays taken.
  NewRun();
  Player::NewEnter();
  BuildManager();
  BuildScreen();
  EXPECT_TRUE(Player::dailyQuests[0].isGet);
  // Row 3 is the first row of the second screen and shows the same quest as row 0 did.
  EXPECT_TRUE(rows[3].check->activeSelf());
  uitest::Click(*world, rows[3].claim);
  EXPECT_EQ(Player::GetCoins(), coins + 100);
}

}  // namespace
