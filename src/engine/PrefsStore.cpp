/*
 * Keeps the readable values in one map and the changes not yet in the file in another, and writes
 * the second to an SQLite table in a single transaction. Reads look only at the values; writes go
 * through Put, which updates both maps and notes the time. Pump uses those times to choose when to
 * call Flush, which opens the file if necessary, commits, and empties the pending map only on
 * success. While a hold is open neither one commits. The functions at the end choose which store a
 * World uses.
 */
#include "engine/PrefsStore.h"

#include <limits>
#include <memory>

#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/WorldOwned.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// The value column has no declared type, so SQLite stores integers and texts unconverted and
// ReadRows can check the stored type against kind.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'text')),"
    " value NOT NULL)";

constexpr std::string_view kColumns[] = {"key", "kind", "value"};

fs::path SaveFile(const fs::path& dir) { return dir / "save.db"; }

// Calls `take` for every well-formed row in key order; rows someone edited into a shape the game
// never writes are skipped with a warning rather than trusted. False when the table cannot be read.
template <class Take>
bool ReadRows(const sqlite::Database& db, Take take) {
  sqlite::Statement rows(db, "SELECT key, kind, value FROM prefs ORDER BY key");
  if (!rows.Ok()) return false;
  while (rows.Step()) {
    std::string key = rows.Text(0);
    const std::string kind = rows.Text(1);
    if (kind == "int" && rows.Type(2) == sqlite::kInteger) {
      const std::int64_t value = rows.Int(2);
      // SQLite integers have 64 bits, so 3000000000 would not survive the cast to a 32-bit int;
      // such a row falls through to the warning.
      if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
        take(std::move(key), PrefsStore::Value(static_cast<int>(value)));
        continue;
      }
    } else if (kind == "text" && rows.Type(2) == sqlite::kText) {
      take(std::move(key), PrefsStore::Value(rows.Text(2)));
      continue;
    }
    Log::Warning("Save entry \"{0}\" has an unreadable value and is ignored", key);
  }
  // Step returns false at the end of the rows and on an error alike; Done tells the two apart.
  return rows.Done();
}
}  // namespace

PrefsStore::PrefsStore(const fs::path& dir, Clock clock) : file_(SaveFile(dir)), clock_(std::move(clock)) {
  // Set only after the attempt, because EnsureOpen logs its warning while failing_ is still false;
  // later failed attempts stay quiet.
  if (!EnsureOpen()) failing_ = true;
}

bool PrefsStore::EnsureOpen() {
  if (db_) return true;
  std::string error;
  db_ = sqlite::OpenOrRecover(file_, kSchema, "prefs", kColumns, error);
  if (!db_) {
    if (!failing_) Log::Warning("Cannot open the save {0}: {1}; progress is kept in memory", file_.string(), error);
    return false;
  }
  Load();
  return true;
}

void PrefsStore::Load() {
  // Writes made while the file was out of reach are newer than what it holds.
  const bool ok = ReadRows(db_, [this](std::string key, Value value) {
    // A pending deletion counts too: its nullopt entry keeps the row in the file from bringing the
    // key back.
    if (!pending_.contains(key)) values_.insert_or_assign(std::move(key), std::move(value));
  });
  if (!ok) Log::Warning("Cannot read the save {0}: {1}", file_.string(), db_.Error());
}

int PrefsStore::GetInt(std::string_view key, int fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  const int* value = std::get_if<int>(&found->second);
  if (value == nullptr) WarnUnusable(key, "text", "a whole number");
  return value != nullptr ? *value : fallback;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::string(fallback);
  const std::string* value = std::get_if<std::string>(&found->second);
  if (value == nullptr) WarnUnusable(key, "a whole number", "text");
  return value != nullptr ? *value : std::string(fallback);
}

int PrefsStore::GetInt(std::string_view key, int fallback, int lo, int hi) const {
  if (!HasKey(key)) return fallback;
  const int value = GetInt(key, fallback);
  // A text entry has already been warned about and come back as the fallback. If that fallback
  // lies outside lo to hi, the second warning is swallowed by warned_ and the result is the same.
  if (value >= lo && value <= hi) return value;
  WarnUnusable(key, std::to_string(value), Text::Format("a whole number from {0} to {1}", lo, hi));
  return fallback;
}

void PrefsStore::WarnUnusable(std::string_view key, std::string_view held, std::string_view wanted) const {
  if (!warned_.insert(std::string(key)).second) return;
  Log::Warning("Save entry \"{0}\" holds {1} where {2} is expected; it reads as the default", key, held, wanted);
}

void PrefsStore::SetInt(std::string_view key, int value) { Put(key, Value(value)); }

void PrefsStore::SetString(std::string_view key, std::string_view value) { Put(key, Value(std::string(value))); }

bool PrefsStore::HasKey(std::string_view key) const { return values_.contains(key); }

void PrefsStore::DeleteKey(std::string_view key) {
  if (HasKey(key)) Put(key, std::nullopt);
}

void PrefsStore::Put(std::string_view key, std::optional<Value> value) {
  // A new value is judged afresh.
  if (const auto warned = warned_.find(key); warned != warned_.end()) warned_.erase(warned);
  lastWrite_ = clock_();
  // Must run before the insert below, while an empty map still shows that this is the oldest
  // pending write.
  if (pending_.empty()) firstPending_ = lastWrite_;
  if (value) {
    values_.insert_or_assign(std::string(key), *value);
  } else if (const auto found = values_.find(key); found != values_.end()) {
    values_.erase(found);
  }
  // One entry per key, so setting a key to 1, 2 and then 3 leaves one pending change, holding 3.
  pending_.insert_or_assign(std::string(key), std::move(value));
}

void PrefsStore::Hold() {
  // Only the outermost hold takes the copy; an inner one would otherwise overwrite the state Drop
  // has to return to.
  if (holds_++ == 0) before_ = {values_, pending_};
}

void PrefsStore::Drop() {
  if (holds_ == 0) return;
  // Writes pending before the hold come back as pending and still reach the file later. The hold
  // count is untouched, so each Hold still needs its Release, and a drop in an inner group undoes
  // the outer group's writes as well.
  values_ = before_.values;
  pending_ = before_.pending;
  flushHeld_ = false;
}

void PrefsStore::Release() {
  // With two nested holds the count goes 2, 1, 0 and only the last release gets past this line. A
  // release without a hold is ignored.
  if (holds_ == 0 || --holds_ > 0) return;
  if (std::exchange(flushHeld_, false)) Flush();
}

void PrefsStore::Pump() {
  if (pending_.empty() || holds_ > 0) return;
  const auto now = clock_();
  // A file that refuses writes is tried again once a kLatest, not every frame.
  if (failing_ && now - lastTry_ < kLatest) return;
  // Writes arriving every 100 ms from time 0 never leave a 250 ms gap, so the second limit lets
  // them through at 1000 ms. A single write at time 0 goes out at the first pump from 250 ms on.
  if (now - lastWrite_ < kSettle && now - firstPending_ < kLatest) return;
  // Only the pump records its tries, so a direct Flush is never delayed by the retry limit.
  lastTry_ = now;
  Flush();
}

bool PrefsStore::Flush() {
  if (holds_ > 0) {
    flushHeld_ = true;
    return pending_.empty();
  }
  if (pending_.empty()) return true;
  // A memory store has nothing to commit to; its values stay readable and the after-commit
  // callback does not run.
  if (file_.empty()) {
    pending_.clear();
    return true;
  }
  if (!EnsureOpen()) return false;
  if (!Commit()) {
    if (!failing_) {
      Log::Warning("Cannot save to {0}: {1}; {2} changes are kept for the next save", file_.string(),
                   db_.Error(), pending_.size());
    }
    // Comes after the warning, since running another statement can replace the error text. It
    // closes a transaction left open by a failed step or commit, which would make the next BEGIN
    // fail.
    db_.Exec("ROLLBACK");
    failing_ = true;
    return false;
  }
  if (failing_) Log::Info("Saving to {0} works again", file_.string());
  failing_ = false;
  // Cleared before the callback, so anything the callback writes to this store stays pending
  // instead of being wiped.
  pending_.clear();
  if (afterCommit_) afterCommit_();
  return true;
}

bool PrefsStore::Commit() {
  // IMMEDIATE takes the write lock at once, so a file locked by another writer fails here, before
  // any row is touched.
  if (!db_.Exec("BEGIN IMMEDIATE")) return false;
  sqlite::Statement upsert(db_,
                           "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"
                           " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
  sqlite::Statement erase(db_, "DELETE FROM prefs WHERE key = ?1");
  if (!upsert.Ok() || !erase.Ok()) return false;
  for (const auto& [key, value] : pending_) {
    sqlite::Statement& statement = value ? upsert : erase;
    statement.Reset();
    statement.Bind(1, key);
    if (value) {
      if (const int* number = std::get_if<int>(&*value)) {
        statement.Bind(2, std::string_view("int"));
        statement.Bind(3, std::int64_t{*number});
      } else {
        statement.Bind(2, std::string_view("text"));
        statement.Bind(3, std::get<std::string>(*value));
      }
    }
    statement.Step();
    // One failed row abandons the whole batch; Flush then rolls back and keeps every change
    // pending.
    if (!statement.Done()) return false;
  }
  return db_.Exec("COMMIT");
}

std::vector<PrefsStore::Entry> PrefsStore::Entries() const { return {values_.begin(), values_.end()}; }

std::optional<std::vector<PrefsStore::Entry>> PrefsStore::ReadFile(const fs::path& dir, std::string& error) {
  std::vector<Entry> entries;
  sqlite::Database db = sqlite::OpenReadOnly(SaveFile(dir), error);
  if (!db) {
    // No error text means there is no save yet, which gives an empty list; nullopt is kept for
    // real failures.
    if (error.empty()) return entries;
    return std::nullopt;
  }
  if (!sqlite::HasColumns(db, "prefs", kColumns)) {
    // A file the game opened but never saved into has no table yet.
    sqlite::Statement tables(db, "SELECT count(*) FROM sqlite_schema");
    if (tables.Ok() && tables.Step() && tables.Int(0) == 0) return entries;
    error = tables.Ok() ? "the file does not hold a save" : db.Error();
    return std::nullopt;
  }
  const bool ok = ReadRows(db, [&entries](std::string key, Value value) {
    entries.emplace_back(std::move(key), std::move(value));
  });
  if (!ok) {
    error = db.Error();
    return std::nullopt;
  }
  return entries;
}

namespace {
// Each World's save: the one installed in it, or one of its own held in memory.
struct InstalledPrefs {
  // Not owned: whoever installs a store must keep it alive until it is replaced.
  PrefsStore* store = nullptr;
  std::unique_ptr<PrefsStore> memory;
};
WorldOwned<InstalledPrefs> installed;
}  // namespace

PrefsStore* SetCurrentPrefs(PrefsStore* store) { return std::exchange(installed->store, store); }

PrefsStore& CurrentPrefs() {
  InstalledPrefs& in = installed;
  if (in.store) return *in.store;
  // Created on first need and kept while another store is installed, so its values are there again
  // once nullptr is set.
  if (!in.memory) in.memory = std::make_unique<PrefsStore>();
  return *in.memory;
}

}  // namespace engine
