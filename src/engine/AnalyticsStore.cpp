/*
 * Collects analytics events in memory and writes them in batches to an SQLite file. Report queues
 * an event in held_; Pump, once Initialize has run, calls Commit when the interval has passed, and
 * the destructor commits what is left. A batch leaves held_ only after its transaction succeeds,
 * so a failed write is tried again with the same events. A store made without a directory has no
 * file and keeps its events until ClearHeld. CurrentAnalytics hands out the installed store or
 * such an in-memory one.
 */
#include "engine/AnalyticsStore.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <random>
#include <utility>

#include "platform/Log.h"
#include "platform/WorldOwned.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using std::chrono::system_clock;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS events ("
    " id INTEGER PRIMARY KEY,"
    " session TEXT NOT NULL,"
    " seq INTEGER NOT NULL,"
    " time TEXT NOT NULL,"
    " kind TEXT NOT NULL,"
    " fields TEXT NOT NULL)";
constexpr std::string_view kColumns[] = {"id", "session", "seq", "time", "kind", "fields"};

fs::path EventFile(const fs::path& dir) { return dir / "analytics.db"; }

std::string NewSessionId() {
  std::random_device random;
  const std::uint64_t id = (std::uint64_t{random()} << 32) ^ std::uint64_t{random()};
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(id));
  return text;
}

std::string UtcNow() {
  const system_clock::time_point now = system_clock::now();
  // Split into whole seconds and a remainder so the milliseconds stay within 0 to 999; 42 ms
  // prints as .042Z.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now - seconds).count();
  const std::time_t whole = system_clock::to_time_t(seconds);
  std::tm utc{};
  gmtime_r(&whole, &utc);
  char text[40];
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
  return text;
}

// A new kind must be added to this list too, or ReadFile skips its rows as unreadable.
std::optional<EventKind> ParseKind(std::string_view text) {
  for (EventKind kind : {EventKind::Design, EventKind::Progression, EventKind::Resource, EventKind::Business,
                         EventKind::Ad}) {
    if (Name(kind) == text) return kind;
  }
  return std::nullopt;
}

// Each World's event store: the one installed in it, or one of its own held in memory.
struct InstalledAnalytics {
  // Not owned: whoever installs it must keep it alive until it is replaced.
  AnalyticsStore* store = nullptr;
  std::unique_ptr<AnalyticsStore> memory;
};
WorldOwned<InstalledAnalytics> installed;
}  // namespace

AnalyticsStore::AnalyticsStore() : clock_(std::chrono::steady_clock::now), session_(NewSessionId()) {
  lastCommit_ = clock_();
}

AnalyticsStore::AnalyticsStore(const fs::path& dir, Clock clock)
    : file_(EventFile(dir)), clock_(std::move(clock)), session_(NewSessionId()) {
  lastCommit_ = clock_();
  // EnsureOpen warns only while failing_ is false, so the flag is set after the first attempt: one
  // warning, then quiet retries at each Commit that has events.
  if (!EnsureOpen()) failing_ = true;
}

AnalyticsStore::~AnalyticsStore() { Commit(); }

void AnalyticsStore::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  lastCommit_ = clock_();
  Log::Info("Analytics session {0}", session_);
}

void AnalyticsStore::Report(EventKind kind, Json fields) {
  // Numbered before the limit is checked, so dropped events leave a gap: with 8 and 9 dropped, a
  // reader sees 7, then 10.
  const long long seq = nextSeq_++;
  if (held_.size() >= kMaxHeld) {
    if (!dropping_) Log::Warning("Analytics events cannot be stored; further events are dropped");
    dropping_ = true;
    return;
  }
  held_.push_back(AnalyticsEvent{seq, session_, UtcNow(), kind, std::move(fields)});
}

void AnalyticsStore::Pump() {
  if (!initialized_ || held_.empty() || file_.empty()) return;
  if (clock_() - lastCommit_ >= kCommitInterval) Commit();
}

bool AnalyticsStore::Commit() {
  // Set even when the write then fails, so Pump waits a full interval before the next try instead
  // of retrying at each call.
  lastCommit_ = clock_();
  if (held_.empty() || file_.empty()) return true;
  if (!EnsureOpen()) return false;
  if (!Write()) {
    if (!failing_) {
      Log::Warning("Cannot store analytics events in {0}: {1}; {2} events are held for the next try",
                   file_.string(), db_.Error(), held_.size());
    }
    // Undoes the rows already inserted; held_ keeps the whole batch, so without this the next try
    // could store them twice.
    db_.Exec("ROLLBACK");
    failing_ = true;
    return false;
  }
  if (failing_) Log::Info("Analytics events are stored in {0} again", file_.string());
  failing_ = false;
  dropping_ = false;
  held_.clear();
  return true;
}

bool AnalyticsStore::EnsureOpen() {
  if (db_) return true;
  std::string error;
  db_ = sqlite::OpenOrRecover(file_, kSchema, "events", kColumns, error);
  if (!db_ && !failing_) {
    Log::Warning("Cannot open the analytics store {0}: {1}; events are held in memory", file_.string(), error);
  }
  return static_cast<bool>(db_);
}

bool AnalyticsStore::Write() {
  // Takes the write lock up front, so a database locked by another writer fails here, before a row
  // is inserted.
  if (!db_.Exec("BEGIN IMMEDIATE")) return false;
  sqlite::Statement insert(db_, "INSERT INTO events (session, seq, time, kind, fields) VALUES (?1, ?2, ?3, ?4, ?5)");
  if (!insert.Ok()) return false;
  for (const AnalyticsEvent& event : held_) {
    insert.Reset();
    insert.Bind(1, event.session);
    insert.Bind(2, std::int64_t{event.seq});
    insert.Bind(3, event.time);
    insert.Bind(4, Name(event.kind));
    insert.Bind(5, JsonText::Write(event.fields));
    insert.Step();
    if (!insert.Done()) return false;
  }
  if (keep_ > 0) {
    // New rows get the highest ids, so this keeps the latest: with keep_ at 1000 and a highest id
    // of 1500, rows up to 500 go.
    sqlite::Statement trim(db_, "DELETE FROM events WHERE id <= (SELECT MAX(id) FROM events) - ?1");
    if (!trim.Ok()) return false;
    trim.Bind(1, static_cast<std::int64_t>(keep_));
    trim.Step();
    if (!trim.Done()) return false;
  }
  return db_.Exec("COMMIT");
}

void AnalyticsStore::ClearHeld() {
  if (file_.empty()) held_.clear();
}

std::optional<std::vector<AnalyticsEvent>> AnalyticsStore::ReadFile(const fs::path& dir, std::string& error) {
  std::vector<AnalyticsEvent> events;
  sqlite::Database db = sqlite::OpenReadOnly(EventFile(dir), error);
  if (!db) {
    // No database and no error text counts as an empty history, not as a failure.
    if (error.empty()) return events;
    return std::nullopt;
  }
  sqlite::Statement rows(db, "SELECT session, seq, time, kind, fields FROM events ORDER BY id");
  if (!rows.Ok()) {
    // A file the game opened but never stored into has no table yet.
    sqlite::Statement tables(db, "SELECT count(*) FROM sqlite_schema");
    if (tables.Ok() && tables.Step() && tables.Int(0) == 0) return events;
    error = db.Error();
    return std::nullopt;
  }
  if (!sqlite::HasColumns(db, "events", kColumns)) {
    error = "the file does not hold analytics events";
    return std::nullopt;
  }
  while (rows.Step()) {
    const std::optional<EventKind> kind = ParseKind(rows.Text(3));
    std::optional<Json> fields = JsonText::Parse(rows.Text(4));
    if (!kind || !fields || !fields->is_object()) {
      Log::Warning("Analytics event {0} of session {1} is unreadable and skipped", rows.Int(1), rows.Text(0));
      continue;
    }
    events.push_back(AnalyticsEvent{rows.Int(1), rows.Text(0), rows.Text(2), *kind, std::move(*fields)});
  }
  // Step() returns false at the end and on an error alike; Done() tells them apart, and a
  // half-read list is discarded.
  if (!rows.Done()) {
    error = db.Error();
    return std::nullopt;
  }
  return events;
}

// Returns the store installed before, so the caller can put it back; passing null returns the
// World to its in-memory store.
AnalyticsStore* SetCurrentAnalytics(AnalyticsStore* store) { return std::exchange(installed->store, store); }

AnalyticsStore& CurrentAnalytics() {
  InstalledAnalytics& in = installed;
  if (in.store) return *in.store;
  if (!in.memory) in.memory = std::make_unique<AnalyticsStore>();
  return *in.memory;
}

}  // namespace engine
