/*
 * Checks a key and value save kept in the SQLite file save.db. Writes to a PrefsStore wait in
 * memory until a flush, the end of a held group that asked for one, or Pump commits them, so the
 * tests look at the result by another route: a second store on the same directory, OnDisk, raw
 * SQLite or the dump. Faults are real ones, made in a temporary directory, and a LogCapture has to
 * exist before the step whose warning it should see. The last test works one layer down, on the
 * database wrapper and its write-ahead log.
 */
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <sstream>

#include "ScopedWorld.h"
#include "StorageTestSupport.h"
#include "engine/DataDir.h"
#include "engine/PrefsStore.h"
#include "engine/Sqlite.h"
#include "engine/StoreDump.h"
#include "platform/PlayerPrefs.h"

namespace {
namespace fs = std::filesystem;
using engine::PrefsStore;
using storage_test::LogCapture;
using storage_test::TempDir;

// Reads the committed entries without going through the store under test. A failed read returns an
// empty list, but it also fails the expectation here, so a caller that expects an empty save
// cannot pass by accident.
std::vector<PrefsStore::Entry> OnDisk(const fs::path& dir) {
  std::string error;
  auto entries = PrefsStore::ReadFile(dir, error);
  EXPECT_TRUE(entries.has_value()) << error;
  return entries.value_or(std::vector<PrefsStore::Entry>{});
}

// Runs SQL straight against a save file, behind the store's back.
void RawExec(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  // sqlite3_open creates a missing file, which the damage case with a table of another shape
  // relies on. A failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST(PrefsStore, ValuesAndTypesSurviveReopen) {
  TempDir dir;
  {
    PrefsStore store(dir.Path());
    store.SetInt("coins", 15);
    store.SetInt("level", -3);
    store.SetString("digits", "5");  // text that looks like a number stays text
    store.SetString("empty", "");
    store.SetString("skins", R"({"Items":[0,3]})");
    // A key full of SQL and a value outside ASCII: both must come back as plain data, with the
    // table still there.
    store.SetString("it's'); DROP TABLE prefs;--", "ключ ✓");
    store.SetInt("gone", 1);
    ASSERT_TRUE(store.Flush());
    // The key is already in the file by now, so the second flush has to delete a row and not just
    // forget a pending write.
    store.DeleteKey("gone");
    store.SetInt("coins", 20);
    ASSERT_TRUE(store.Flush());
  }
  PrefsStore reopened(dir.Path());
  // Entries come back sorted by key, not in the order they were set.
  const std::vector<PrefsStore::Entry> expected = {
      {"coins", 20}, {"digits", std::string("5")}, {"empty", std::string()},
      {"it's'); DROP TABLE prefs;--", std::string("ключ ✓")}, {"level", -3},
      {"skins", std::string(R"({"Items":[0,3]})")}};
  EXPECT_EQ(reopened.Entries(), expected);
  EXPECT_FALSE(reopened.HasKey("gone"));
  EXPECT_EQ(reopened.GetInt("digits"), 0) << "a text never reads as an integer";
  EXPECT_EQ(reopened.GetInt("digits", 7), 7);
  EXPECT_EQ(reopened.GetString("coins", "none"), "none");
  EXPECT_EQ(reopened.GetInt("absent"), 0);
  EXPECT_EQ(reopened.GetString("absent"), "");
}

TEST(PrefsStore, FlushCommitsAllPendingWritesOrNone) {
  TempDir dir;
  // Opening the store must already create the file and its prefs table, because the trigger below
  // is attached before a first flush has succeeded.
  PrefsStore store(dir.Path());
  store.SetInt("a", 1);
  // The refused key is the middle one both in call order and in key order, so one write comes
  // before the failure whichever order the flush uses.
  store.SetInt("poison", 2);
  store.SetInt("z", 3);
  EXPECT_TRUE(OnDisk(dir.Path()).empty()) << "writes reach the file only with a flush";

  // A trigger makes the second of the three writes fail inside the transaction.
  RawExec(store.File(),
          "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'poison'"
          " BEGIN SELECT RAISE(ABORT, 'refused'); END");
  LogCapture log;
  EXPECT_FALSE(store.Flush());
  EXPECT_TRUE(OnDisk(dir.Path()).empty()) << "the write before the failing one was rolled back";
  EXPECT_EQ(store.PendingCount(), 3u);
  EXPECT_TRUE(log.Has(store.File().string()));
  EXPECT_EQ(store.GetInt("z"), 3) << "memory keeps the values while the file refuses them";

  // With the trigger gone, the writes still pending must go through without being set again.
  RawExec(store.File(), "DROP TRIGGER refuse");
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(OnDisk(dir.Path()).size(), 3u);
  EXPECT_EQ(store.PendingCount(), 0u);
}

TEST(PrefsStore, DamagedSaveIsKeptAsideAndReplaced) {
  struct Case {
    const char* what;
    // Gets the path save.db in an empty directory and must leave something unusable there before
    // the store is opened.
    void (*damage)(const fs::path& file);
  };
  const Case cases[] = {
      {"garbage bytes", [](const fs::path& file) { storage_test::WriteAll(file, std::string(3000, '\x5a')); }},
      {"pages scribbled over behind an intact header",
       [](const fs::path& file) {
         {
           PrefsStore store(file.parent_path());
           // 400 values of 60 bytes are 24000 bytes, well past the first 4096, so there is data
           // behind the header to damage.
           for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(60, 'v'));
           store.Flush();
         }
         // The inner scope has closed the store by now, so the bytes read and changed here belong
         // to a file no connection holds open.
         std::string bytes = storage_test::ReadAll(file);
         for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = '\x7f';
         storage_test::WriteAll(file, bytes);
       }},
      {"a table of another shape",
       [](const fs::path& file) { RawExec(file, "CREATE TABLE prefs (name TEXT, amount INTEGER)"); }},
      {"a directory in the file's place", [](const fs::path& file) { fs::create_directory(file); }},
      {"cut short after its first page",
       [](const fs::path& file) {
         {
           PrefsStore store(file.parent_path());
           for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(60, 'v'));
           store.Flush();
         }
         // Keeps one page of 4096 bytes and 100 bytes of the next, so the header describes more
         // pages than the file has.
         fs::resize_file(file, 4096 + 100);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path file = dir.Path() / "save.db";
    c.damage(file);
    // A directory has no bytes to compare, so it leaves this empty and the comparison below is
    // skipped.
    const std::string damaged = fs::is_regular_file(file) ? storage_test::ReadAll(file) : std::string();

    LogCapture log;
    PrefsStore store(dir.Path());
    const auto broken = storage_test::FilesStartingWith(dir.Path(), "save.db.broken-");
    ASSERT_EQ(broken.size(), 1u);
    if (!damaged.empty()) {
      // This holds for the table of another shape too: although that file is a valid database,
      // opening it must not write to it before it is set aside.
      EXPECT_EQ(storage_test::ReadAll(broken[0]), damaged) << "the old file is kept as it was";
    }
    EXPECT_TRUE(log.Has(file.string()) && log.Has(broken[0].string())) << "one warning names both files";
    EXPECT_TRUE(store.Entries().empty());
    store.SetInt("coins", 1);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(OnDisk(dir.Path()).size(), 1u);
  }
}

// The save is where the data directory says, never wherever a link in its place points.
TEST(PrefsStore, LinkInTheSavesPlaceIsKeptAsideAndNotFollowed) {
  // Both kinds matter: following the link would use a stranger's file in one case and create a new
  // file at the target in the other.
  for (const bool dangling : {false, true}) {
    SCOPED_TRACE(dangling ? "dangling link" : "link to a file");
    TempDir dir;
    const fs::path target = dir.Path() / "elsewhere.db";
    if (!dangling) {
      storage_test::WriteAll(target, "someone else's file");
    }
    fs::create_symlink(target, dir.Path() / "save.db");
    constexpr const char* kSidecars[] = {"-journal", "-wal", "-shm"};
    // SQLite keeps its journal, log and shared memory beside the database under these suffixes.
    // The links point to files that do not exist, so a file appearing at a target shows that a
    // link was followed.
    for (const char* sidecar : kSidecars)
      fs::create_symlink(dir.Path() / (std::string("target") + sidecar), dir.Path() / (std::string("save.db") + sidecar));
    LogCapture log;
    {
      PrefsStore store(dir.Path());
      store.SetInt("coins", 3);
      EXPECT_TRUE(store.Flush());
    }
    EXPECT_TRUE(log.Has("symbolic link")) << "the link is named in the log";
    EXPECT_FALSE(fs::is_symlink(dir.Path() / "save.db"));
    EXPECT_EQ(PrefsStore(dir.Path()).GetInt("coins"), 3);
    // The sidecars do not count here, since their kept names start with save.db-journal,
    // save.db-wal or save.db-shm.
    EXPECT_EQ(storage_test::FilesStartingWith(dir.Path(), "save.db.broken-").size(), 1u);
    for (const char* sidecar : kSidecars) {
      EXPECT_EQ(storage_test::FilesStartingWith(dir.Path(), std::string("save.db") + sidecar + ".broken-").size(), 1u)
          << sidecar;
      EXPECT_FALSE(fs::exists(dir.Path() / (std::string("target") + sidecar))) << "nothing made through " << sidecar;
    }
    if (dangling) EXPECT_FALSE(fs::exists(target)) << "no database made at the link's target";
    else EXPECT_EQ(storage_test::ReadAll(target), "someone else's file");
  }
}

// An entry of the other kind reads as the default, with one warning naming it, however often it is read.
TEST(PrefsStore, EntryOfTheUnexpectedKindIsWarnedAboutOnce) {
  TempDir dir;
  {
    PrefsStore store(dir.Path());
    store.SetString("coins", "lots");
    store.SetInt("skins", 4);
    ASSERT_TRUE(store.Flush());
  }
  LogCapture log;
  PrefsStore store(dir.Path());
  EXPECT_EQ(store.GetInt("coins"), 0);
  EXPECT_EQ(store.GetInt("coins"), 0);
  EXPECT_EQ(store.GetString("skins"), "");
  // Three reads give two lines: the second read of coins adds none, while skins gets its own.
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_TRUE(log.Has("\"coins\" holds text"));
  EXPECT_TRUE(log.Has("\"skins\" holds a whole number"));
}

// Writes that belong together reach the file in the commit that ends the outermost group, never before.
TEST(PrefsStore, HeldFlushesCommitOnceWhenTheOutermostGroupEnds) {
  TempDir dir;
  PrefsStore store(dir.Path());
  store.SetInt("coins", 1);
  ASSERT_TRUE(store.Flush());
  store.Hold();
  store.SetInt("coins", 2);
  // False here means held back, not failed; the request is remembered and carried out when the
  // outermost group ends.
  EXPECT_FALSE(store.Flush());
  store.Hold();
  store.SetInt("level", 5);
  store.Flush();
  store.Release();
  EXPECT_EQ(PrefsStore(dir.Path()).GetInt("coins"), 1) << "an inner group's end commits nothing";
  // Two keys are pending, coins and level. The inner Release only lowered the nesting, so both
  // still wait.
  EXPECT_EQ(store.PendingCount(), 2u);
  store.Release();
  EXPECT_EQ(store.PendingCount(), 0u);
  PrefsStore reopened(dir.Path());
  EXPECT_EQ(reopened.GetInt("coins"), 2);
  EXPECT_EQ(reopened.GetInt("level"), 5);

  store.Hold();
  store.SetInt("coins", 3);
  store.Release();
  EXPECT_EQ(store.PendingCount(), 1u) << "a group without a flush asked for commits nothing either";
}

// Writes nobody flushes reach the file once they settle: a quarter second after the last, and a second after the
// first however long a slider is dragged; a group's writes still wait for its end. Every commit runs the hook.
TEST(PrefsStore, PumpCommitsUnflushedWritesOnceTheySettle) {
  using namespace std::chrono_literals;
  TempDir dir;
  // The store reads the time through the lambda below, so time passes only where the test adds to
  // now and no sleeping is needed. now and commits are declared before the store because its
  // callbacks hold references to them.
  auto now = std::chrono::steady_clock::time_point{};
  int commits = 0;
  PrefsStore store(dir.Path(), [&now] { return now; });
  store.AfterCommit([&commits] { ++commits; });
  // Opens the file afresh each time, so it sees only what was committed; -1 means the key is not
  // there.
  const auto onDisk = [&dir] { return PrefsStore(dir.Path()).GetInt("volume", -1); };

  store.SetInt("volume", 40);
  now += 200ms;
  store.Pump();
  EXPECT_EQ(onDisk(), -1) << "not settled yet";
  // 200 ms and 60 ms make 260 ms since the write, just past the quarter second.
  now += 60ms;
  store.Pump();
  EXPECT_EQ(onDisk(), 40);
  EXPECT_EQ(commits, 1);

  // A drag: a write every frame for two seconds is one commit while it lasts and one when it is let go.
  for (int frame = 1; frame <= 120; ++frame) {
    store.SetInt("volume", frame);
    // Writes 16 ms apart never settle, so only the one-second limit can commit. The first write is
    // at 0 and the pump of frame 63 comes at 1008 ms, which saves 63; the next write starts a new
    // second that the 1920 ms of the drag do not complete.
    now += 16ms;
    store.Pump();
  }
  EXPECT_EQ(commits, 2);
  EXPECT_GE(onDisk(), 60);
  now += 300ms;
  store.Pump();
  EXPECT_EQ(onDisk(), 120) << "the value it was let go at";
  EXPECT_EQ(commits, 3);

  store.Hold();
  store.SetInt("coins", 9);
  now += 5s;
  store.Pump();
  EXPECT_EQ(PrefsStore(dir.Path()).GetInt("coins", -1), -1) << "a group's writes wait for its end";
  store.Release();
  // The group ended without a flush being asked for, so Release commits nothing; this Pump does,
  // as the write is long settled.
  store.Pump();
  EXPECT_EQ(PrefsStore(dir.Path()).GetInt("coins", -1), 9);
  store.Pump();
  EXPECT_EQ(commits, 4) << "nothing pending, nothing committed";
}

TEST(PrefsStore, SecondDamagedSaveInTheSameSecondGetsItsOwnName) {
  TempDir dir;
  LogCapture log;
  for (const char* garbage : {"first garbage", "second garbage"}) {
    // The first letters differ, f and s, so the two kept files can be told apart. The second round
    // overwrites the fresh save that the first store made and closed.
    storage_test::WriteAll(dir.Path() / "save.db", std::string(2000, garbage[0]) + garbage);
    PrefsStore store(dir.Path());
  }
  const auto broken = storage_test::FilesStartingWith(dir.Path(), "save.db.broken-");
  ASSERT_EQ(broken.size(), 2u);
  EXPECT_NE(storage_test::ReadAll(broken[0]), storage_test::ReadAll(broken[1]));
}

TEST(PrefsStore, UnwritableDirectoryKeepsProgressInMemory) {
  TempDir scratch;
  const fs::path dir = storage_test::UnwritableDir(scratch.Path());
  LogCapture log;
  PrefsStore store(dir);
  EXPECT_TRUE(log.Has((dir / "save.db").string()));
  store.SetInt("coins", 40);
  EXPECT_FALSE(store.Flush());
  EXPECT_FALSE(store.Flush());
  // The one line is the warning from opening the store, checked above; neither failed flush adds
  // another.
  EXPECT_EQ(log.lines.size(), 1u) << "one warning, not one per flush";
  EXPECT_EQ(store.GetInt("coins"), 40);
  EXPECT_EQ(store.PendingCount(), 1u);
}

// A full disk, made real with a file size limit: SQLite's writes fail the way they would on a full disk.
TEST(PrefsStore, FullDiskKeepsWritesForTheNextFlush) {
  TempDir dir;
  PrefsStore store(dir.Path());
  store.SetInt("coins", 5);
  ASSERT_TRUE(store.Flush());

  rlimit previous{};
  ::getrlimit(RLIMIT_FSIZE, &previous);
  // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with an error that SQLite can report.
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit tight = previous;
  // The limit applies to each file by itself. 512 bytes above the small save leaves no room for
  // the 200000 characters written next, in the save or in its log.
  tight.rlim_cur = fs::file_size(store.File()) + 512;
  ::setrlimit(RLIMIT_FSIZE, &tight);
  LogCapture log;
  store.SetString("daily_tasks", std::string(200000, 'q'));
  store.SetInt("coins", 6);
  // The result is only stored here and checked after the limit and the signal handler are
  // restored, so a failing expectation can still write its message.
  const bool flushedWhileFull = store.Flush();
  ::setrlimit(RLIMIT_FSIZE, &previous);
  ::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(flushedWhileFull);
  EXPECT_TRUE(log.Has("Cannot save"));
  EXPECT_EQ(store.PendingCount(), 2u);
  EXPECT_EQ(PrefsStore(dir.Path()).GetInt("coins"), 5) << "the earlier save is intact";
  EXPECT_TRUE(store.Flush());
  PrefsStore reopened(dir.Path());
  EXPECT_EQ(reopened.GetInt("coins"), 6);
  EXPECT_EQ(reopened.GetString("daily_tasks").size(), 200000u);
}

TEST(PrefsStore, FilesAreOwnerOnly) {
  TempDir scratch;
  const fs::path dir = scratch.Path() / "share" / "rollway";
  ASSERT_TRUE(engine::CreateDataDir(dir));
  // The parent directory is created on the way and has to be private as well, not just the last
  // one.
  EXPECT_EQ(storage_test::Mode(scratch.Path() / "share"), 0700u);
  EXPECT_EQ(storage_test::Mode(dir), 0700u);
  PrefsStore store(dir);
  store.SetInt("coins", 1);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(storage_test::Mode(dir / "save.db"), 0600u);
}

TEST(PrefsStore, DataDirResolution) {
  // A null xdg or home means the variable is unset. An empty overrideDir means that the option was
  // not given.
  struct Case {
    const char* what;
    const char* overrideDir;
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"the option wins", "/opt/saves", "/xdg", "/home/p", "/opt/saves"},
      {"XDG data home", "", "/xdg", "/home/p", "/xdg/rollway"},
      {"a relative XDG data home is ignored", "", "relative", "/home/p", "/home/p/.local/share/rollway"},
      {"home only", "", nullptr, "/home/p", "/home/p/.local/share/rollway"},
      {"nothing to go on", "", nullptr, nullptr, ""},
  };
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  const char* savedHome = std::getenv("HOME");
  // setenv may invalidate what getenv returned, so the values are copied before the loop. The old
  // pointers serve afterwards only to tell whether a variable was set at all.
  const std::string xdgBefore = savedXdg ? savedXdg : "";
  const std::string homeBefore = savedHome ? savedHome : "";
  const auto set = [](const char* name, const char* value) {
    value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
  };
  for (const Case& c : cases) {
    set("XDG_DATA_HOME", c.xdg);
    set("HOME", c.home);
    // An expectation, not an assertion: a failing row must not skip the lines below that restore
    // the environment for later tests.
    EXPECT_EQ(engine::ResolveDataDir(c.overrideDir), fs::path(c.expected)) << c.what;
  }
  set("XDG_DATA_HOME", savedXdg ? xdgBefore.c_str() : nullptr);
  set("HOME", savedHome ? homeBefore.c_str() : nullptr);
}

TEST(PrefsStore, PlayerPrefsUsesTheOpenedSaveElseMemory) {
  // The stores are installed in, and reached through, the World in scope.
  ScopedWorld world;
  // A store made without a directory has no file and keeps its values in memory only.
  PrefsStore memory;
  engine::PrefsStore* previous = engine::SetCurrentPrefs(&memory);
  PlayerPrefs::SetInt("coins", 3);
  PlayerPrefs::SetString("skins", "x");
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("lifes", 5), 5);
  EXPECT_EQ(PlayerPrefs::GetString("back", "none"), "none");
  PlayerPrefs::DeleteKey("skins");
  EXPECT_FALSE(PlayerPrefs::HasKey("skins"));
  PlayerPrefs::Save();

  TempDir dir;
  {
    PrefsStore save(dir.Path());
    engine::SetCurrentPrefs(&save);
    PlayerPrefs::SetInt("level", 4);
    EXPECT_TRUE(OnDisk(dir.Path()).empty());
    PlayerPrefs::Save();
  }
  // The save is a local of the block above and is gone by now, so the previous store must be put
  // back before PlayerPrefs is used again.
  engine::SetCurrentPrefs(previous);
  EXPECT_EQ(PrefsStore(dir.Path()).GetInt("level"), 4);
}

// A game killed with its write-ahead log beside the save, inside a commit or after one, or an older save with a
// rollback journal killed inside a commit: the dump reads the last commit and changes neither the save nor its
// log, and the game's next start finds the same.
TEST(PrefsStore, DumpReadsTheLastCommitOfAKilledGame) {
  // sql is what the doomed process runs, sidecar the file its death leaves beside the save, and
  // coins the last committed value.
  struct Case {
    const char* what;
    const char* sql;
    const char* sidecar;
    int coins;
  };
  // A tiny page cache makes SQLite write changed pages out before the commit.
  constexpr const char* kTornCommit =
      "PRAGMA cache_size=1; BEGIN; UPDATE prefs SET value = 999 WHERE key = 'coins';"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
      " INSERT INTO prefs SELECT 'k' || i, 'text', hex(randomblob(200)) FROM n;";
  // Must outlive the table, which keeps only its c_str(). The torn commit has BEGIN but no COMMIT,
  // so its 999 must not be seen and coins stays 15.
  const std::string journalled = std::string("PRAGMA journal_mode=DELETE;") + kTornCommit;
  const Case cases[] = {
      {"killed after a commit", "PRAGMA synchronous=NORMAL; UPDATE prefs SET value = 20 WHERE key = 'coins';",
       "-wal", 20},
      {"killed inside a commit", kTornCommit, "-wal", 15},
      {"a rollback journal killed inside a commit", journalled.c_str(), "-journal", 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    {
      PrefsStore store(dir.Path());
      store.SetInt("coins", 15);
      store.SetInt("level", 4);
      ASSERT_TRUE(store.Flush());
    }
    const fs::path file = dir.Path() / "save.db";
    // The store is closed before the fork, since a SQLite connection must not be carried into a
    // child process. The child opens its own.
    const pid_t child = ::fork();
    if (child == 0) {
      sqlite3* db = nullptr;
      sqlite3_open(file.c_str(), &db);
      // SIGKILL follows directly, without sqlite3_close: a clean close would fold in or remove the
      // very log the case needs.
      sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr);
      ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Makes sure the child died by a signal; a normal exit would mean the kill was not reached.
    ASSERT_TRUE(WIFSIGNALED(status));
    const fs::path left = file.string() + c.sidecar;
    ASSERT_TRUE(fs::exists(left)) << "the kill left " << left;
    const std::string saveBefore = storage_test::ReadAll(file), logBefore = storage_test::ReadAll(left);
    const auto filesBefore = storage_test::FilesStartingWith(dir.Path(), "");

    std::ostringstream out;
    EXPECT_EQ(engine::DumpPrefs(dir.Path(), out), 0);
    EXPECT_EQ(out.str(), "{\"coins\":" + std::to_string(c.coins) + ",\"level\":4}\n");
    // Only the write-ahead cases are compared byte for byte. SQLite recovers from a leftover
    // rollback journal by playing it back into the database, which changes the files.
    if (std::string_view(c.sidecar) == "-wal") {
      EXPECT_EQ(storage_test::ReadAll(file), saveBefore) << "the dump wrote into the save";
      EXPECT_EQ(storage_test::ReadAll(left), logBefore) << "the dump wrote into the log";
      EXPECT_EQ(storage_test::FilesStartingWith(dir.Path(), ""), filesBefore) << "the dump made or removed a file";
    }
    EXPECT_TRUE(storage_test::FilesStartingWith(dir.Path(), "save.db.broken").empty());
    // Opened last, because a real store may fold in or clear the log that the checks above
    // compare.
    EXPECT_EQ(PrefsStore(dir.Path()).GetInt("coins"), c.coins);
  }
}

TEST(PrefsStore, DumpPrintsOneSortedObjectAndTouchesNothing) {
  TempDir dir;
  {
    PrefsStore store(dir.Path());
    store.SetString("skins", R"({"Items":[0,3]})");
    store.SetInt("coins", 15);
    store.SetInt("back", 0);
    ASSERT_TRUE(store.Flush());
  }
  const std::string before = storage_test::ReadAll(dir.Path() / "save.db");
  std::ostringstream out;
  EXPECT_EQ(engine::DumpPrefs(dir.Path(), out), 0);
  // The keys are sorted, not in the order set, and skins stays a string: its JSON is escaped, not
  // nested as an object.
  EXPECT_EQ(out.str(), "{\"back\":0,\"coins\":15,\"skins\":\"{\\\"Items\\\":[0,3]}\"}\n");
  EXPECT_EQ(storage_test::ReadAll(dir.Path() / "save.db"), before);
  EXPECT_EQ(storage_test::FilesStartingWith(dir.Path(), "").size(), 1u) << "no journal or other file left";

  std::ostringstream none;
  // A missing directory counts as an empty save: status 0 and an empty object, with nothing
  // created. The damaged file below gives status 1 instead.
  EXPECT_EQ(engine::DumpPrefs(dir.Path() / "missing", none), 0);
  EXPECT_EQ(none.str(), "{}\n");
  EXPECT_FALSE(fs::exists(dir.Path() / "missing"));

  storage_test::WriteAll(dir.Path() / "save.db", "not a database at all, just some text....");
  LogCapture log;
  std::ostringstream broken;
  EXPECT_EQ(engine::DumpPrefs(dir.Path(), broken), 1);
  EXPECT_EQ(storage_test::FilesStartingWith(dir.Path(), "save.db.broken").size(), 0u) << "a dump repairs nothing";
}

}  // namespace

namespace {
// A save's worth of small commits, each its own transaction, as the game makes them.
void Commit(engine::sqlite::Database& db, int n) {
  // No BEGIN surrounds the insert, so SQLite commits it by itself as soon as Step has run it.
  engine::sqlite::Statement put(db, "INSERT INTO t(v) VALUES(?1)");
  ASSERT_TRUE(put.Ok());
  put.Bind(1, n);
  put.Step();
}
}  // namespace

// The game's commits only append to the write-ahead log; a thread of the store's own folds the log into the
// file once it is long, and the game's connection, the last to close, folds in the rest and removes the log.
TEST(PrefsStore, TheLogIsFoldedInBesideTheGameAndAtTheEnd) {
  TempDir dir;
  const fs::path file = dir.Path() / "save.db";
  std::string error;
  const std::string_view columns[] = {"v"};
  {
    engine::sqlite::Database db = engine::sqlite::OpenOrRecover(file, "CREATE TABLE IF NOT EXISTS t (v INTEGER)",
                                                                "t", columns, error);
    ASSERT_TRUE(db) << error;
    ASSERT_NE(db.checkpointer(), nullptr);
    // A commit that changes the table appends at least one page to the log, so this many commits
    // write at least three times kPages pages.
    const int commits = 3 * engine::sqlite::Checkpointer::kPages;
    for (int i = 0; i < commits; ++i) Commit(db, i);
    // The fold happens on another thread, so its count is polled: 200 waits of 10000 microseconds,
    // two seconds at most, ending at the first fold.
    for (int wait = 0; wait < 200 && db.checkpointer()->folds() == 0; ++wait) usleep(10000);
    EXPECT_GT(db.checkpointer()->folds(), 0);
  }
  // The database went out of scope just above; closing the last connection is what removes the
  // log.
  EXPECT_FALSE(fs::exists(file.string() + "-wal"));
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* count = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT count(*) FROM t", -1, &count, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
  // The full count shows that folding beside the running commits lost no row. It is read through
  // plain SQLite, so it does not depend on the wrapper under test.
  EXPECT_EQ(sqlite3_column_int(count, 0), 3 * engine::sqlite::Checkpointer::kPages);
  sqlite3_finalize(count);
  sqlite3_close(raw);
}
