// The player record: its set-up from zero and from the store, the store accessors, and the resource
// operations with their events and flushes in order.
#include <gmock/gmock.h>

#include <limits>

#include "GameCoreTestSupport.h"
#include "core/GameSettings.h"
#include "core/PlayerOptions.h"
#include "core/SoundPrefs.h"
#include "platform/AnalyticsService.h"
#include "platform/PlayerPrefs.h"

using gamecore_test::GameCoreTest;
using gamecore_test::kFrame;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
// Drives the static Player record against a test store and checks three things together: the
// values in memory, the values stored, and the order in which listeners hear of a change. Listen()
// turns events into lines of a journal, which the tests compare as a whole, so a swapped or extra
// event fails. FreshPlayer() comes before Listen() wherever both are used, which keeps the first
// start's own events out of the journal. NewRun() followed by another NewEnter() stands for a
// restart on the same store.
class PlayerTest : public GameCoreTest {
 protected:
  // Listeners write what they see into the journal: the new value, what the store holds yet, and (after the
  // change) whether anything still waits for a flush.
  void Listen() {
    Player::OnResourceChange.Add(this, [this](Resource r) {
      journal.push_back(Text::Format("change {0} {1} stored={2}", r, Player::stash[r], Stored(r)));
    });
    Player::OnAddResource.Add(this, [this](Resource r) {
      journal.push_back(Text::Format("add {0} pending={1}", r, prefs.PendingCount() > 0));
    });
    Player::OnConsumeResource.Add(this, [this](Resource r) { journal.push_back(Text::Format("consume {0}", r)); });
    Player::OnPickUp.Add(this, [this](PickType t) { journal.push_back(Text::Format("pick {0}", t)); });
    Player::OnHit.Add(this, [this] { journal.push_back("hit"); });
    Player::OnSkinChange.Add(this, [this] { journal.push_back(Text::Format("skin {0}", Player::skin)); });
    GameStateManager::OnAfterStateChanged.Add(this, [this](GameState s) { journal.push_back(Text::Format("state {0}", s)); });
  }
  // The events are static and outlive the fixture, so a listener left behind would write into a
  // destroyed journal. Removal also runs for tests that never called Listen().
  ~PlayerTest() override {
    Player::OnResourceChange.Remove(this);
    Player::OnAddResource.Remove(this);
    Player::OnConsumeResource.Remove(this);
    Player::OnPickUp.Remove(this);
    Player::OnHit.Remove(this);
    Player::OnSkinChange.Remove(this);
    GameStateManager::OnAfterStateChanged.Remove(this);
  }
  static int Stored(Resource r) {
    switch (r) {
      case Resource::Coin: return PlayerPrefs::GetInt("coins");
      case Resource::Life: return PlayerPrefs::GetInt("lifes");
      case Resource::Shield: return PlayerPrefs::GetInt("shields");
      case Resource::Magnet: return PlayerPrefs::GetInt("magnets");
    }
    return -1;
  }
  // A first start, then the log and the journal start empty.
  void FreshPlayer() {
    // Leaves 5 lives, 5 magnets and no coins or shields, which is where the numbers in the tests
    // below start from.
    Player::NewEnter();
    lines.clear();
    AnalyticsService::ClearRecorded();
  }

  std::vector<std::string> journal;
};
}  // namespace

TEST_F(PlayerTest, FirstStartWritesTheDefaults) {
  Player::NewEnter();
  EXPECT_EQ(prefs.PendingCount(), 0u);  // the set-up flushes the start count with the defaults
  const std::pair<const char*, int> stored[] = {
      {"starts", 1}, {"lifes", 5},      {"magnets", 5},    {"coins", 0},       {"shields", 0},      {"skin", 0},
      {"back", 0},   {"pick_coins", 0}, {"pick_lifes", 0}, {"pick_big", 0},    {"pick_small", 0},
      {"pick_magnet", 0}, {"pick_shield", 0}};
  for (const auto& [key, value] : stored) EXPECT_EQ(PlayerPrefs::GetInt(key), value) << key;
  EXPECT_EQ(PlayerPrefs::GetString("skins"), R"({"Items":[0]})");
  // A first start stores no level at all, and GetLevel() still answers 1.
  EXPECT_FALSE(PlayerPrefs::HasKey("level"));
  EXPECT_EQ(Player::GetLevel(), 1);
  // Six pick tallies have the pick_ keys listed above; the seventh, PickType::Level, is read from
  // the "level" key. The four spend tallies match the four resources.
  EXPECT_EQ(Player::picks.size(), 7u);
  EXPECT_EQ(Player::spend.size(), 4u);
  EXPECT_TRUE(Player::isInit);
  EXPECT_FALSE(Player::isPlay);
  EXPECT_THAT(Lines(Log::Level::Warning), ElementsAre("New player", "Enter № 1"));
  const auto events = AnalyticsService::Recorded();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(JsonText::Write(events[0].fields), R"({"event":"GameOpened","value":0,"fields":{"day":1}})");
}

TEST_F(PlayerTest, SecondStartReadsTheStoreBack) {
  Player::NewEnter();
  Player::AddCoins(40);
  Player::PickUp(PickType::Magnet);
  // There is no shield to use, so the count goes from 0 to -1, and the negative count has to
  // survive the restart.
  Player::ConsumeCharge(Resource::Shield);  // saves the tallies too
  PlayerPrefs::SetInt("skin", 3);
  PlayerPrefs::SetInt("level", 4);
  PlayerPrefs::SetInt("spend_coins", 25);
  Player::Sync();

  NewRun();
  // Listening starts before the second NewEnter(), so the stored skin being put on is heard as the
  // one event of the set-up.
  Listen();
  lines.clear();
  Player::NewEnter();
  EXPECT_EQ(PlayerPrefs::GetInt("starts"), 2);
  EXPECT_EQ(prefs.PendingCount(), 0u);  // the skin change flushed the start count with it
  EXPECT_EQ(Player::GetCoins(), 40);
  EXPECT_EQ(Player::GetLifes(), 5);
  EXPECT_EQ(Player::stash[Resource::Shield], -1);
  EXPECT_EQ(Player::picks[PickType::Magnet], 1);
  EXPECT_EQ(Player::picks[PickType::Level], 4);
  EXPECT_EQ(Player::spend[Resource::Coin], 25);
  EXPECT_EQ(Player::spend[Resource::Shield], 0);
  EXPECT_EQ(Player::skin, 3);
  EXPECT_THAT(journal, ElementsAre("skin 3"));
  EXPECT_THAT(Lines(Log::Level::Warning), ElementsAre("Enter № 2"));
  EXPECT_TRUE(Logged("Change skin to 3"));
}

TEST_F(PlayerTest, StoreAccessors) {
  // A stored level below 1 reads as 1: 0 and -1 both give 1, while 7 stays 7.
  for (const auto& [stored, read] : {std::pair{0, 1}, {1, 1}, {-1, 1}, {7, 7}}) {
    PlayerPrefs::SetInt("level", stored);
    EXPECT_EQ(Player::GetLevel(), read) << stored;
  }
  // Each call uses up a number, so two calls in a row never give the same one.
  EXPECT_EQ(Player::GetBuyID(), 1);
  EXPECT_EQ(Player::GetBuyID(), 2);
  // An absent key counts as 0, so raising it by 3 stores 3.
  Player::IncreaseValue("absent", 3);
  EXPECT_EQ(PlayerPrefs::GetInt("absent"), 3);
}

TEST_F(PlayerTest, UnreadableSkinListReadsAsSkinZero) {
  // A list is accepted only as whole numbers under "Items", with skin 0 among them, none negative
  // and none repeated. So [3] fails for want of 0, [0,-2] for the negative and [0,3,3] for the
  // repeat, and a failure drops the whole list instead of keeping its good entries.
  for (const char* text : {"", "garbage", R"({"Items":"0"})", R"({"Items":[1.5]})", "[0,1]", R"({"Items":[]})",
                           R"({"Items":[3]})", R"({"Items":[0,-2]})", R"({"Items":[0,3,3]})"}) {
    SCOPED_TRACE(text);
    lines.clear();
    PlayerPrefs::SetString("skins", text);
    EXPECT_THAT(Player::GetSkins(), ElementsAre(0));
    EXPECT_EQ(Lines(Log::Level::Warning).size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetString("skins"), text);  // the player's text is left for a later look
  }
  PlayerPrefs::SetString("skins", R"({"Items":[0,3]})");
  EXPECT_THAT(Player::GetSkins(), ElementsAre(0, 3));
  EXPECT_TRUE(Logged(R"(Get skins: <{"Items":[0,3]}>)"));
}

// A stored switch, percentage or flag out of its range reads as its default with one warning, however often it
// is read; a daily reward marked due by anything but 1 pays nothing.
TEST_F(PlayerTest, StoredValuesOutOfRangeReadAsTheirDefaultWithOneWarning) {
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  struct Case {
    const char* key;
    int stored;
    // Readers of numbers are wrapped in a comparison with their default, so one bool covers every
    // kind. For a sensitivity stored as 400, true means that 1.0 came back.
    bool (*read)();
    bool expected;
  };
  const Case cases[] = {
      {"ghost", 7, [] { return PlayerOptions::Ghost(); }, true},
      {"safe_palette", 999, [] { return PlayerOptions::SafePalette(); }, false},
      {"large_text", kMin, [] { return PlayerOptions::LargeText(); }, false},
      {"reduced_motion", -1, [] { return PlayerOptions::ReducedMotion(); }, false},
      {"steer_sensitivity", 400, [] { return PlayerOptions::SteerSensitivity() == 1.0f; }, true},
      {"sound", 2, [] { return SoundPrefs::Sound(true); }, true},
      {"volume", 250, [] { return SoundPrefs::Volume(0.5f) == 0.5f; }, true},
      {"reward_due", -1, [] { Player::ResumeDay(); return static_cast<bool>(Player::newDay); }, false},
      {"reward_due", 7, [] { Player::ResumeDay(); return static_cast<bool>(Player::newDay); }, false},
      {"reward_due", kMax, [] { Player::ResumeDay(); return static_cast<bool>(Player::newDay); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
    lines.clear();
    PlayerPrefs::SetInt(c.key, c.stored);
    EXPECT_EQ(c.read(), c.expected);
    // The second read must give the same answer without adding a second warning, which the count
    // below checks.
    EXPECT_EQ(c.read(), c.expected);
    ASSERT_EQ(Lines(Log::Level::Warning).size(), 1u);
    EXPECT_NE(Lines(Log::Level::Warning)[0].find(c.key), std::string::npos);
    EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.stored) << "the stored value is left as it was";
  }
  PlayerPrefs::SetInt("reward_due", 1);
  Player::ResumeDay();
  EXPECT_TRUE(Player::newDay);
}

TEST_F(PlayerTest, AddCoinsTellsListenersBeforeTheFlush) {
  FreshPlayer();
  // The stash is set directly and saved, so memory and store agree on 5 before the call. Adding 10
  // then shows the order: the change event sees 15 in memory while the store still holds 5, and
  // the add event comes once nothing is pending.
  Player::stash[Resource::Coin] = 5;
  Player::SavePlayerData();
  Listen();
  Player::AddCoins(10);
  EXPECT_THAT(journal, ElementsAre("change Coin 15 stored=5", "add Coin pending=False"));
  EXPECT_THAT(Lines(Log::Level::Info), ElementsAre("Coin change to 15"));
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 15);
}

// Counts near the ends of the int range stay there: a rich player never wakes up in debt, and the store only
// ever holds what its reader takes back.
TEST_F(PlayerTest, ResourcesAndTalliesSaturateAtTheIntRange) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  FreshPlayer();
  // Five below the top plus 10 would pass the limit by 5; the count stops at the maximum, in
  // memory and in the store.
  Player::stash[Resource::Coin] = kMax - 5;
  Player::AddCoins(10);
  EXPECT_EQ(Player::GetCoins(), kMax);
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), kMax);

  Player::stash[Resource::Life] = kMax;
  Player::PickUp(PickType::Life);
  EXPECT_EQ(Player::GetLifes(), kMax);

  // Taking the maximum from one above the minimum would fall far below the range, so the coins
  // stop at the minimum. The spend tally is one short of its top and stops there in the same call.
  Player::stash[Resource::Coin] = kMin + 1;
  Player::spend[Resource::Coin] = kMax - 1;
  Player::ConsumeCoins(kMax);
  EXPECT_EQ(Player::GetCoins(), kMin);
  EXPECT_EQ(Player::spend[Resource::Coin], kMax);
  // The first call takes the shields from 0 exactly to the minimum, and only the second would
  // overflow.
  Player::AddResource(Resource::Shield, kMin);
  Player::AddResource(Resource::Shield, kMin);
  EXPECT_EQ(Player::stash[Resource::Shield], kMin);

  Player::picks[PickType::Coin] = kMax;
  Player::PickUp(PickType::Coin);
  EXPECT_EQ(Player::picks[PickType::Coin], kMax);
  PlayerPrefs::SetInt("days", kMax);
  Player::NewDay();
  EXPECT_EQ(PlayerPrefs::GetInt("days"), kMax);
}

TEST_F(PlayerTest, GetHitTakesALifeAndFailsOnTheLast) {
  struct Case {
    // The fields give the lives held and the state before the hit, then the lives left, whether
    // one is consumed and whether the level newly fails. With 2 lives the journal reads change to
    // 1, consume, hit, and the state stays Wait. With 1 life the change to 0 is followed by the
    // switch to Fail before the hit is told.
    int lives;
    GameState before;
    int left;
    bool consumes;
    bool fails;
  };
  for (const Case c : {
           Case{2, GameState::Wait, 1, true, false},
           Case{1, GameState::Wait, 0, true, true},
           // None left to take: the level fails, and no listener ever hears of -1 lives.
           Case{0, GameState::Wait, 0, false, true},
           // A ball lost again while the lose panel waits (a hazard reached the waiting ball) costs nothing.
           Case{0, GameState::Fail, 0, false, false},
       }) {
    SCOPED_TRACE(c.lives);
    NewRun();
    ResetState();
    // The state is changed before Listen(), so a case that starts out failed does not journal its
    // own preparation.
    if (c.before != GameState::Wait) GameStateManager::Instance->ChangeState(c.before);
    FreshPlayer();
    Player::stash[Resource::Life] = c.lives;
    Player::SavePlayerData();
    Listen();
    Player::GetHit();
    std::vector<std::string> expected;
    if (c.consumes) {
      expected.push_back(Text::Format("change Life {0} stored={1}", c.lives - 1, c.lives));
      expected.push_back("consume Life");
    }
    if (c.fails) expected.push_back("state Fail");
    // The hit is told last, after any change of state, so its listeners already see the outcome.
    // In a level that has already failed it is not told at all.
    if (c.before != GameState::Fail) expected.push_back("hit");
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(Player::GetLifes(), c.left);
    EXPECT_EQ(PlayerPrefs::GetInt("lifes"), c.left);
    EXPECT_EQ(prefs.PendingCount(), 0u);
    EXPECT_EQ(Player::spend[Resource::Life], c.consumes ? 1 : 0);
    EXPECT_EQ(GameStateManager::State(), c.fails || c.before == GameState::Fail ? GameState::Fail : GameState::Wait);
    journal.clear();
    // Listeners come off at the end of each pass, because the next one prepares its player first
    // and then calls Listen() again.
    Player::OnResourceChange.Remove(this);
    Player::OnConsumeResource.Remove(this);
    Player::OnHit.Remove(this);
    Player::OnAddResource.Remove(this);
    Player::OnPickUp.Remove(this);
    Player::OnSkinChange.Remove(this);
    GameStateManager::OnAfterStateChanged.Remove(this);
  }
}

TEST_F(PlayerTest, PickUps) {
  FreshPlayer();
  Listen();
  Player::PickUp(PickType::Coin);
  // Picking up a coin raises only the tally; the coin count stays 0 and nothing is logged.
  EXPECT_THAT(journal, ElementsAre("pick Coin"));
  EXPECT_EQ(Player::GetCoins(), 0);
  EXPECT_EQ(Player::picks[PickType::Coin], 1);
  EXPECT_THAT(lines, IsEmpty());
  EXPECT_EQ(PlayerPrefs::GetInt("pick_coins"), 0);  // tallies wait for the next save

  journal.clear();
  Player::PickUp(PickType::Life);
  // A life, unlike a coin, goes straight into the stash: 5 becomes 6 and is flushed before the
  // pick event is told.
  EXPECT_THAT(journal, ElementsAre("change Life 6 stored=5", "add Life pending=False", "pick Life"));
  EXPECT_EQ(Player::picks[PickType::Life], 1);

  journal.clear();
  Player::PickUp(PickType::Shield);
  // A shield pick-up is tallied and logged but journals no change, so the stash is left alone
  // here.
  EXPECT_THAT(journal, ElementsAre("pick Shield"));
  EXPECT_TRUE(Logged("Pick up Shield"));
}

TEST_F(PlayerTest, LevelEndStoresTheNextLevel) {
  FreshPlayer();
  Listen();
  // This tally waits in memory until LevelEnd() saves it, which the pick_big check below relies
  // on.
  Player::PickUp(PickType::Increase);
  journal.clear();
  Player::LevelEnd(3);
  EXPECT_THAT(journal, ElementsAre("pick Level"));
  // Ending level 3 stores 4, the level to play next, while the tally in memory only goes up by
  // one, from 0 to 1.
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
  EXPECT_EQ(Player::picks[PickType::Level], 1);
  EXPECT_EQ(PlayerPrefs::GetInt("pick_big"), 1);
  EXPECT_EQ(prefs.PendingCount(), 0u);
  EXPECT_TRUE(Logged("Pick up Level"));
}

TEST_F(PlayerTest, NewSkinOwnsAndPutsOnOnce) {
  FreshPlayer();
  Listen();
  Player::NewSkin(2);
  EXPECT_EQ(PlayerPrefs::GetString("skins"), R"({"Items":[0,2]})");
  EXPECT_THAT(journal, ElementsAre("skin 2"));
  // The order matters: the owned list is read first, then extended and stored, and only then is
  // the skin put on.
  EXPECT_THAT(Lines(Log::Level::Info), ElementsAre("Get skins", R"(Get skins: <{"Items":[0]}>)", "New skin 2",
                                                   R"(Set skins: {"Items":[0,2]})", "Change skin to 2"));
  // Skin 0 goes back on so that a repeated NewSkin(2) would show if it dressed the player again.
  // It must only read the list, find 2 there and stop, adding no duplicate.
  Player::ChangeSkin(0);
  journal.clear();
  lines.clear();
  Player::NewSkin(2);
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_EQ(Player::skin, 0);
  EXPECT_EQ(PlayerPrefs::GetString("skins"), R"({"Items":[0,2]})");
  EXPECT_THAT(Lines(Log::Level::Info), ElementsAre("Get skins", R"(Get skins: <{"Items":[0,2]}>)"));
}

TEST_F(PlayerTest, SetSkyboxShowsAKnownSkyAndKeepsTheSkyOtherwise) {
  FreshPlayer();
  auto dawn = std::make_shared<Material>(Material{"dawn"});
  auto night = std::make_shared<Material>(Material{"night"});
  world->Build([&] {
    auto& settings = GameObject::Create("Settings").AddComponent<GameSettings>();
    // The position in this list is the sky's id, so dawn is 0, night is 1 and any other id is
    // unknown.
    settings.visualSettings.backs = {dawn, night};
  });
  Player::SetSkybox(1);
  EXPECT_EQ(RenderSettings::skybox(), night);
  EXPECT_EQ(GameSettings::Instance->visualSettings.backID, 1);
  EXPECT_EQ(Player::GetBack(), 1);

  // With two skies, 5 is out of range: night stays up and backID stays 1, with one warning.
  // GetBack() nevertheless answers 5, so the player's choice is not overwritten by the sky
  // actually shown.
  Player::SetSkybox(5);  // stored by a build with more skies
  EXPECT_EQ(RenderSettings::skybox(), night);
  EXPECT_EQ(GameSettings::Instance->visualSettings.backID, 1);
  EXPECT_EQ(Player::GetBack(), 5);
  EXPECT_EQ(Lines(Log::Level::Warning).size(), 1u);

  PlayerPrefs::SetInt("back", 0);
  // Called without an id, it takes the stored one, here 0 for dawn.
  Player::SetSkybox();
  EXPECT_EQ(RenderSettings::skybox(), dawn);
}
