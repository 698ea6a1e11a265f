// Registration of the single-instance bases, the surviving root and the start-up components.
#include <gmock/gmock.h>

#include "GameCoreTestSupport.h"
#include "profile/InitSystem.h"
#include "profile/PlayerSystem.h"
#include "core/Singleton.h"
#include "core/StaticInstance.h"
#include "core/Systems.h"
#include "platform/AnalyticsService.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"

using gamecore_test::GameCoreTest;
using gamecore_test::kFrame;
using ::testing::ElementsAre;

namespace {
// The empty class is enough, because the base does the registering and each derived type has an
// Instance of its own. A newer StaticInstance takes the place of the older one and both objects
// live on; of two Singletons, such as Settings below, the later one destroys itself.
class Manager : public StaticInstance<Manager> {};
class Settings : public Singleton<Settings> {};

using StaticInstanceTest = GameCoreTest;
using SingletonTest = GameCoreTest;
using SystemsTest = GameCoreTest;
using InitSystemTest = GameCoreTest;
using PlayerSystemTest = GameCoreTest;

// Keeps the order of recording and drops the other event kinds, so ElementsAre on the result also
// proves that no further design event was sent.
std::vector<std::string> DesignEvents() {
  std::vector<std::string> names;
  for (const AnalyticsEvent& e : AnalyticsService::Recorded())
    if (e.kind == EventKind::Design) names.push_back(e.fields["event"].get<std::string>());
  return names;
}
}  // namespace

TEST_F(StaticInstanceTest, NewestWinsAndQuitLeavesNone) {
  Manager* first = nullptr;
  Manager* second = nullptr;
  world->Build([&] {
    first = &GameObject::Create("first").AddComponent<Manager>();
    second = &GameObject::Create("second").AddComponent<Manager>();
  });
  world->AdvanceFrame(kFrame);
  // Creation order inside Build decides which one is newest, so the two lines there must not be
  // swapped.
  EXPECT_TRUE(Manager::Instance == second);
  EXPECT_TRUE(first->gameObject().activeSelf());  // both stay

  world->Quit();
  // With the second gone, Instance must not fall back to the first.
  EXPECT_FALSE(Manager::Instance);
  EXPECT_TRUE(Logged("Destroy first"));
  EXPECT_TRUE(Logged("Destroy second"));
}

TEST_F(StaticInstanceTest, ReadsNoneOnceItsSceneIsGone) {
  world->AddScene({"a", [] { GameObject::Create("m").AddComponent<Manager>(); }});
  world->AddScene({"b", [] {}});
  // Scenes are numbered in the order they were added, and a requested load is looked at only after
  // the next frame.
  world->RequestLoad(0);
  world->AdvanceFrame(kFrame);
  ASSERT_TRUE(Manager::Instance);
  world->RequestLoad(1);
  world->AdvanceFrame(kFrame);
  EXPECT_FALSE(Manager::Instance);
}

TEST_F(SingletonTest, DuplicateRemovesItselfAndTheFirstStays) {
  Settings* first = nullptr;
  Settings* second = nullptr;
  world->Build([&] {
    first = &GameObject::Create("Settings A").AddComponent<Settings>();
    second = &GameObject::Create("Settings B").AddComponent<Settings>();
  });
  EXPECT_TRUE(Settings::Instance == first);
  // The duplicate is marked during Build but still exists, so it can be read here. After the next
  // frame the pointer must not be used.
  EXPECT_TRUE(second->gameObject().isBeingDestroyed());
  EXPECT_THAT(Lines(Log::Level::Info), ElementsAre("Destroy Settings B"));
  world->AdvanceFrame(kFrame);
  EXPECT_EQ(GameObject::Find("Settings B"), nullptr);
  EXPECT_TRUE(Settings::Instance == first);
}

TEST_F(SystemsTest, SurvivesLoadsAndASecondRootRemovesItself) {
  auto scene = [] {
    GameObject& root = GameObject::Create("Systems");
    root.AddComponent<Systems>();
    // The child has no Systems component, so finding it after the load shows that the root carries
    // its whole tree along.
    GameObject::Create("Child", &root.transform());
  };
  world->AddScene({"start", scene});
  world->AddScene({"level", [] {}});
  world->RequestLoad(0);
  world->AdvanceFrame(kFrame);
  Systems* first = Systems::Instance.Get();
  ASSERT_NE(first, nullptr);

  world->RequestLoad(1);
  world->AdvanceFrame(kFrame);
  EXPECT_TRUE(Systems::Instance == first);
  EXPECT_NE(GameObject::Find("Child"), nullptr);

  world->RequestLoad(0);  // the start-up scene again brings a second root
  world->AdvanceFrame(kFrame);
  EXPECT_TRUE(Logged("Destroy another systems instance"));
  EXPECT_TRUE(Systems::Instance == first);
  // Counts the roots over all objects, since a lookup by name returns a single object and could
  // hide a second root.
  std::vector<GameObject*> roots;
  for (const auto& obj : world->Objects())
    if (obj->name() == "Systems") roots.push_back(obj.get());
  EXPECT_THAT(roots, ElementsAre(&first->gameObject()));
}

TEST_F(InitSystemTest, ReportsOpeningAndLoadsTheStoredLevel) {
  struct Case {
    int storedLevel;  // 0: a fresh installation
    int loaded;
  };
  // 31: past the last level (or a save from a build with more levels) plays the furthest level there is.
  for (const Case c : {Case{0, 1}, Case{3, 3}, Case{31, 3}}) {
    SCOPED_TRACE(c.storedLevel);
    engine::World& run = NewRun();
    // Stored before the scene loads, because InitSystem picks the level from it.
    PlayerPrefs::SetInt("level", c.storedLevel);
    AnalyticsService::ClearRecorded();
    run.AddScene({"MainMenu", [] { GameObject::Create("Init").AddComponent<InitSystem>(); }});
    // MainMenu takes index 0, so level N sits at index N: a stored 3 loads scene 3, 31 is held to
    // 3, and 0 starts at 1.
    for (int i = 1; i <= 3; ++i) run.AddScene({"Level" + std::to_string(i), [] {}});
    run.RequestLoad(0);
    run.AdvanceFrame(kFrame);
    // The first frame loads the menu and runs InitSystem; the level it asks for becomes active
    // only in the second.
    EXPECT_EQ(run.ActiveSceneIndex(), 0);
    EXPECT_TRUE(AnalyticsService::IsInitialized());
    EXPECT_THAT(DesignEvents(), ElementsAre("Gameopened"));
    run.AdvanceFrame(kFrame);
    EXPECT_EQ(run.ActiveSceneIndex(), c.loaded);
  }
}

TEST_F(PlayerSystemTest, SetsTheRecordUpOncePerRun) {
  world->AddScene({"a", [] { GameObject::Create("Systems").AddComponent<PlayerSystem>(); }});
  world->RequestLoad(0);
  world->AdvanceFrame(kFrame);
  ASSERT_TRUE(Player::isInit);
  EXPECT_EQ(PlayerPrefs::GetInt("starts"), 1);

  world->RequestLoad(0);  // a new scene with its own PlayerSystem in the same run
  world->AdvanceFrame(kFrame);
  // Player::isInit is already set, so the second PlayerSystem neither counts a start nor reports
  // another opening.
  EXPECT_EQ(PlayerPrefs::GetInt("starts"), 1);
  EXPECT_THAT(DesignEvents(), ElementsAre("GameOpened"));
}

TEST_F(PlayerSystemTest, OpensAPlayDayOnlyOnANewDateAndKeepsItsRewardDueUntilTaken) {
  struct Run {
    int today;
    bool newDay;
    int days;
    bool take;
  };
  const Run runs[] = {
      {20260101, true, 1, false},   // the very first start, left (or killed) before the reward is taken
      {20260101, true, 1, true},    // again the same day: the reward is still offered, and taken
      {20260101, false, 1, false},  // the same day once more: nothing due
      {20260102, true, 2, true},    // the next day
      {20251231, true, 3, false},   // the clock set back: still another day than the last
  };
  for (const Run& r : runs) {
    SCOPED_TRACE(r.today);
    engine::World& run = NewRun();
    // The date has to stand before PlayerSystem starts, as that is when it is compared with the
    // stored last_day.
    Calendar::SetToday(r.today);
    run.Build([] { GameObject::Create("Systems").AddComponent<PlayerSystem>(); });
    run.AdvanceFrame(kFrame);
    // newDay means a reward is due, not that the date changed: in the second run it is true while
    // days stays at 1.
    EXPECT_EQ(Player::newDay, r.newDay);
    EXPECT_EQ(PlayerPrefs::GetInt("days"), r.days);
    EXPECT_EQ(PlayerPrefs::GetInt("last_day"), r.today);
    if (r.take) Player::DailyRewardTaken();
    PlayerPrefs::Save();
  }
  // The log is counted over all five runs: one Enter for each, New player in the first, and New
  // play day in the first, fourth and fifth, which makes nine.
  EXPECT_EQ(Lines(Log::Level::Warning).size(), 0u + 5 /*Enter*/ + 1 /*New player*/ + 3 /*New play day*/);
}

TEST_F(PlayerSystemTest, NewDayDropsTheDaysQuestsBeforeAnythingReadsThem) {
  // Leftover quests are planted before PlayerSystem exists, so an empty list afterwards can only
  // come from its start on a new day.
  Player::dailyQuests = {Quest{}, Quest{}, Quest{}};
  world->Build([] { GameObject::Create("Systems").AddComponent<PlayerSystem>(); });
  world->AdvanceFrame(kFrame);
  EXPECT_TRUE(Player::dailyQuests.empty());
  EXPECT_TRUE(Logged("New play day"));
}
