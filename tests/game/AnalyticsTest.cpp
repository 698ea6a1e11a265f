/*
 * Follows analytics events from the game-side calls to the database file. The facade tests call
 * Analytics, which reports into whichever store SetCurrentAnalytics has installed, and read the
 * events back through AnalyticsService::Recorded. The store tests drive AnalyticsStore on a
 * temporary directory and read its file with ReadFile. Events wait in memory until Pump, Commit,
 * Shutdown or the store's destructor writes them, so each check looks at either the held events or
 * the disk.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "ScopedWorld.h"
#include "StorageTestSupport.h"
#include "engine/AnalyticsStore.h"
#include "engine/StoreDump.h"
#include "profile/Analytics.h"

namespace {
namespace fs = std::filesystem;
using engine::AnalyticsStore;
using storage_test::LogCapture;
using storage_test::TempDir;
using Clock = std::chrono::steady_clock;

// Installs a fresh memory store in a World of the test's own, so events of other tests never show up.
class AnalyticsFacade : public ::testing::Test {
 protected:
  // The body runs after both members are constructed, so world_ is already in scope when the store
  // is installed into it.
  AnalyticsFacade() { engine::SetCurrentAnalytics(&memory_); }

  // The last event as a dump line without its stamps.
  static std::string LastEvent() {
    // The sequence number, session and time differ from event to event or run to run; erasing them
    // leaves text that can be compared literally.
    const std::vector<AnalyticsEvent> events = AnalyticsService::Recorded();
    // Calling back() on an empty vector is undefined, so a call that recorded nothing shows up as
    // a readable mismatch with "none".
    if (events.empty()) return "none";
    Json line = events.back().ToJson();
    line.erase("seq");
    line.erase("session");
    line.erase("time");
    return JsonText::Write(line);
  }

  // Must stay declared before world_: members are destroyed in reverse order, so the World goes
  // first and never holds a pointer to a dead store.
  AnalyticsStore memory_;
  ScopedWorld world_;
};

// Reads the committed events back. A read failure fails the test with the store's own message,
// then yields an empty list, so a caller that expects no events cannot mistake an unreadable file
// for an empty one.
std::vector<AnalyticsEvent> OnDisk(const fs::path& dir) {
  std::string error;
  auto events = AnalyticsStore::ReadFile(dir, error);
  EXPECT_TRUE(events.has_value()) << error;
  return events.value_or(std::vector<AnalyticsEvent>{});
}

TEST_F(AnalyticsFacade, EachOperationSendsItsEvent) {
  struct Case {
    void (*report)();
    const char* expected;
  };
  // The expected lines also pin down conversions: level numbers become text names, "value":0
  // appears only when there are fields, an empty ad network reads "web", and the last argument of
  // Ads does not reach the event.
  const Case cases[] = {
      {[] { Analytics::Custom("Gameopened"); }, R"({"kind":"design","event":"Gameopened"})"},
      {[] { Analytics::Custom("GameOpened", AnalyticParam("day", 1)); },
       R"({"kind":"design","event":"GameOpened","value":0,"fields":{"day":1}})"},
      // Fields keep the order they were given in, not alphabetical order.
      {[] { Analytics::Custom("Skip", AnalyticParam("level", 4), AnalyticParam("lastCheckpoint", -1)); },
       R"({"kind":"design","event":"Skip","value":0,"fields":{"level":4,"lastCheckpoint":-1}})"},
      {[] { Analytics::LevelStart(3); }, R"({"kind":"progression","status":"start","name":"3"})"},
      {[] { Analytics::LevelFinish(12, 95); },
       R"({"kind":"progression","status":"complete","name":"12","score":95})"},
      {[] { Analytics::LevelFail(7, 0); }, R"({"kind":"progression","status":"fail","name":"7","score":0})"},
      // Lives are reported under the currency "coins"; the item type tells the kind.
      {[] { Analytics::GetResource(Resource::Life, 1, "rewarded"); },
       R"({"kind":"resource","flow":"source","currency":"coins","amount":1,"itemType":"Life","itemId":"rewarded"})"},
      {[] { Analytics::GetResource("Skin", 1, "shop"); },
       R"({"kind":"resource","flow":"source","currency":"coins","amount":1,"itemType":"Skin","itemId":"shop"})"},
      {[] { Analytics::ConsumeResource(Resource::Coin, 150, "loseScreen"); },
       R"({"kind":"resource","flow":"sink","currency":"coins","amount":150,"itemType":"Coin","itemId":"loseScreen"})"},
      {[] { Analytics::BuyForRealMoney(199, "coins_big"); },
       R"({"kind":"business","currency":"RUB","amount":199,"itemType":"pack","itemId":"coins_big","cartType":"shop"})"},
      {[] { Analytics::Ads("", "lose", AdType::RewardedVideo, 1); },
       R"({"kind":"ad","action":"shown","adType":"RewardedVideo","network":"web","placement":"lose"})"},
      {[] { Analytics::Ads("yandex", "menu", AdType::Interstitial, 0); },
       R"({"kind":"ad","action":"shown","adType":"Interstitial","network":"yandex","placement":"menu"})"},
  };
  for (const Case& c : cases) {
    c.report();
    EXPECT_EQ(LastEvent(), c.expected);
  }
  // LastEvent sees only the newest event; the total proves that each call recorded exactly one.
  EXPECT_EQ(AnalyticsService::Recorded().size(), std::size(cases));
}

TEST_F(AnalyticsFacade, DuplicateFieldKeyIsRefusedWithAnError) {
  LogCapture log;
  // The whole event is dropped, rather than one of the two values winning, and the log line names
  // the event so the faulty call can be found.
  Analytics::Custom("Skip", AnalyticParam("level", 4), AnalyticParam("level", 5));
  EXPECT_TRUE(AnalyticsService::Recorded().empty());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("Skip"), std::string::npos);
}

TEST_F(AnalyticsFacade, EventsAreStampedInOrder) {
  Analytics::Custom("a");
  Analytics::Custom("b");
  const auto events = AnalyticsService::Recorded();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].seq, 1);
  EXPECT_EQ(events[1].seq, 2);
  EXPECT_EQ(events[0].session, events[1].session);
  EXPECT_TRUE(std::regex_match(events[0].session, std::regex("[0-9a-f]{16}")));
  EXPECT_TRUE(std::regex_match(events[0].time, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")))
      << events[0].time;
  // A second store created in the same process already gets another session id, so the id belongs
  // to the store object, not the process.
  EXPECT_NE(AnalyticsStore().Session(), events[0].session) << "every run has its own session";
}

TEST(AnalyticsStore, BatchesAreCommittedOnceASecondOfWallTime) {
  TempDir dir;
  // The store reads time through a lambda that refers to this variable, so time moves only when
  // the test moves it. It is declared before the store so that it outlives it.
  Clock::time_point now{};
  AnalyticsStore store(dir.Path(), [&now] { return now; });
  store.Report(EventKind::Design, {{"event", "early"}});
  now += std::chrono::seconds(5);
  store.Pump();
  EXPECT_TRUE(OnDisk(dir.Path()).empty()) << "nothing is committed before the client is initialised";

  store.Initialize();
  store.Report(EventKind::Design, {{"event", "late"}});
  // 900 ms after initialisation is still too early; the next 100 ms make exactly 1000 ms, and that
  // Pump commits both events in one batch.
  now += std::chrono::milliseconds(900);
  store.Pump();
  EXPECT_TRUE(OnDisk(dir.Path()).empty());
  now += std::chrono::milliseconds(100);
  store.Pump();
  const auto events = OnDisk(dir.Path());
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].fields["event"], "early") << "events reported before initialisation are kept";
  EXPECT_EQ(events[0].seq, 1);
  EXPECT_EQ(events[1].seq, 2);
  EXPECT_TRUE(store.Held().empty());
}

TEST(AnalyticsStore, ShutdownCommitsTheRest) {
  // The stores are installed in, and reached through, the World in scope.
  ScopedWorld world;
  TempDir dir;
  {
    AnalyticsStore store(dir.Path());
    engine::AnalyticsStore* previous = engine::SetCurrentAnalytics(&store);
    AnalyticsService::Initialize();
    Analytics::LevelFinish(12, 95);
    // Shutdown writes the finish event at once. The store still accepts the start event reported
    // afterwards, and its destructor writes that one, hence one event on disk here and two after
    // the block.
    AnalyticsService::Shutdown();
    EXPECT_EQ(OnDisk(dir.Path()).size(), 1u);
    Analytics::LevelStart(13);
    // Has to happen before the block ends, or the World would keep pointing at a destroyed store.
    engine::SetCurrentAnalytics(previous);
  }
  EXPECT_EQ(OnDisk(dir.Path()).size(), 2u) << "closing the store commits what is left";
  EXPECT_EQ(storage_test::Mode(dir.Path() / "analytics.db"), 0600u);
}

TEST(AnalyticsStore, BoundedFileDropsTheOldestEventsFirstAcrossSessions) {
  TempDir dir;
  // Each run opens the same file with a new store and adds two events: e0 and e1, then e2 and e3.
  // With a limit of 3 the second commit pushes out e0, leaving e1 to e3.
  for (int run = 0; run < 2; ++run) {
    AnalyticsStore store(dir.Path());
    store.KeepNewest(3);
    store.Initialize();
    for (int i = 0; i < 2; ++i) store.Report(EventKind::Design, {{"event", "e" + std::to_string(run * 2 + i)}});
    store.Commit();
  }
  const auto events = OnDisk(dir.Path());
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].fields["event"], "e1");
  EXPECT_EQ(events[2].fields["event"], "e3");
}

TEST(AnalyticsStore, DamagedFileIsKeptAsideAndReplaced) {
  TempDir dir;
  storage_test::WriteAll(dir.Path() / "analytics.db", std::string(5000, '\x01'));
  LogCapture log;
  AnalyticsStore store(dir.Path());
  // The damaged file is moved aside by the constructor already, before anything is reported or
  // committed.
  ASSERT_EQ(storage_test::FilesStartingWith(dir.Path(), "analytics.db.broken-").size(), 1u);
  EXPECT_TRUE(log.Has("analytics.db.broken-"));
  store.Report(EventKind::Design, {{"event", "x"}});
  // An explicit Commit works without Initialize, unlike Pump, which waits for it.
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(OnDisk(dir.Path()).size(), 1u);
}

TEST(AnalyticsStore, UnwritableStoreHoldsEventsWithOneWarning) {
  TempDir scratch;
  const fs::path dir = storage_test::UnwritableDir(scratch.Path());
  LogCapture log;
  AnalyticsStore store(dir);
  store.Initialize();
  store.Report(EventKind::Design, {{"event", "x"}});
  // A failed commit keeps the event for another try, and repeating the failure adds no second log
  // line.
  EXPECT_FALSE(store.Commit());
  EXPECT_FALSE(store.Commit());
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(store.Held().size(), 1u);
  // With the event already held this makes kMaxHeld + 6 reports, six more than fit, yet only one
  // further log line appears.
  for (std::size_t i = 0; i < AnalyticsStore::kMaxHeld + 5; ++i) store.Report(EventKind::Design, {{"event", "y"}});
  EXPECT_EQ(store.Held().size(), AnalyticsStore::kMaxHeld);
  EXPECT_EQ(log.lines.size(), 2u) << "dropping says so once";
}

TEST(AnalyticsStore, DumpPrintsOneLinePerEventOldestFirst) {
  // The stores are installed in, and reached through, the World in scope.
  ScopedWorld world;
  TempDir dir;
  std::string session;
  std::vector<std::string> times;
  {
    AnalyticsStore store(dir.Path());
    engine::AnalyticsStore* previous = engine::SetCurrentAnalytics(&store);
    Analytics::Custom("Gameopened");
    Analytics::Custom("GameOpened", AnalyticParam("day", 2));
    Analytics::LevelFinish(12, 95);
    Analytics::GetResource(Resource::Life, 1, "rewarded");
    Analytics::BuyForRealMoney(99, "small");
    Analytics::Ads("", "lose", AdType::RewardedVideo, 1);
    session = store.Session();
    // The times are copied while the events are still held, because the expected text needs the
    // real stamps. This store is never initialised, so nothing leaves memory before the destructor
    // commits it.
    for (const AnalyticsEvent& event : store.Held()) times.push_back(event.time);
    engine::SetCurrentAnalytics(previous);
  }
  const std::string stamp = "\"session\":\"" + session + "\",\"time\":\"";
  // Neighbouring literals are joined before any + is applied, which is why a line's closing "\n"
  // and the next line's opening need no operator between them.
  const std::string expected =
      "{\"seq\":1," + stamp + times[0] + R"(","kind":"design","event":"Gameopened"})" "\n"
      "{\"seq\":2," + stamp + times[1] + R"(","kind":"design","event":"GameOpened","value":0,"fields":{"day":2}})" "\n"
      "{\"seq\":3," + stamp + times[2] + R"(","kind":"progression","status":"complete","name":"12","score":95})" "\n"
      "{\"seq\":4," + stamp + times[3] +
      R"(","kind":"resource","flow":"source","currency":"coins","amount":1,"itemType":"Life","itemId":"rewarded"})" "\n"
      "{\"seq\":5," + stamp + times[4] +
      R"(","kind":"business","currency":"RUB","amount":99,"itemType":"pack","itemId":"small","cartType":"shop"})" "\n"
      "{\"seq\":6," + stamp + times[5] +
      R"(","kind":"ad","action":"shown","adType":"RewardedVideo","network":"web","placement":"lose"})" "\n";
  std::ostringstream out;
  EXPECT_EQ(engine::DumpAnalytics(dir.Path(), out), 0);
  EXPECT_EQ(out.str(), expected);

  std::ostringstream none;
  // A directory that does not exist counts as an empty store: success, no output, and the dump
  // must not create it.
  EXPECT_EQ(engine::DumpAnalytics(dir.Path() / "missing", none), 0);
  EXPECT_EQ(none.str(), "");
  EXPECT_FALSE(fs::exists(dir.Path() / "missing"));
}

}  // namespace
