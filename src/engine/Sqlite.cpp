#include "engine/Sqlite.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <system_error>
#include <utility>

#include "engine/Checkpointer.h"
#include "platform/Log.h"

namespace engine::sqlite {
namespace fs = std::filesystem;

Database::Database(sqlite3* db) : db_(db) {}

Database::Database(Database&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), checkpointer_(std::move(other.checkpointer_)) {}

Database& Database::operator=(Database&& other) noexcept {
  if (this != &other) {
    Close();
    db_ = std::exchange(other.db_, nullptr);
    checkpointer_ = std::move(other.checkpointer_);
  }
  return *this;
}

void Database::FoldLogInBackground(const fs::path& file) {
  if (db_ != nullptr && !checkpointer_) checkpointer_ = std::make_unique<Checkpointer>(db_, file);
}

Database::~Database() { Close(); }

void Database::Close() {
  // Its connection closes first, so the game's is the last and folds the log in.
  checkpointer_.reset();
  if (db_ != nullptr) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool Database::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::string Database::Error() const { return db_ != nullptr ? sqlite3_errmsg(db_) : "no database"; }

Statement::Statement(const Database& db, const char* sql) {
  if (sqlite3_prepare_v2(db.Get(), sql, -1, &stmt_, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::Bind(int index, std::int64_t value) { sqlite3_bind_int64(stmt_, index, value); }

void Statement::Bind(int index, std::string_view text) {
  sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

bool Statement::Step() {
  const int rc = sqlite3_step(stmt_);
  done_ = rc == SQLITE_DONE;
  return rc == SQLITE_ROW;
}

void Statement::Reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
  done_ = false;
}

int Statement::Type(int column) const { return sqlite3_column_type(stmt_, column); }

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                         : std::string();
}

namespace {

// The files SQLite may keep beside a database; they belong to it and move with it.
constexpr const char* kSidecars[] = {"-journal", "-wal", "-shm"};

enum class Health { Sound, Broken, Unavailable };

#ifdef __EMSCRIPTEN__
// The page copies whole files to IndexedDB between frames, when no transaction is open, so a rollback journal
// never exists in a copy and a write-ahead log would only be one more file to copy; syncing memory costs nothing.
constexpr const char* kJournalMode = "PRAGMA journal_mode=DELETE";
constexpr const char* kSyncMode = "PRAGMA synchronous=FULL";
#else
// A commit is an append to the write-ahead log that does not wait for the disk: the system holds the written
// pages, so it survives a kill of the game; a power cut may lose the last commits but never tears the file.
constexpr const char* kJournalMode = "PRAGMA journal_mode=WAL";
constexpr const char* kSyncMode = "PRAGMA synchronous=NORMAL";
#endif

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

bool IsLink(const fs::path& path) {
  std::error_code ec;
  return fs::is_symlink(fs::symlink_status(path, ec));
}

fs::path FreeBrokenName(const fs::path& file) {
  const std::string base = file.string() + ".broken-" + UtcStamp();
  fs::path name = base;
  for (int n = 1; Exists(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

// Corruption is told apart from a merely unusable file (locked, unwritable) so that only a truly
// damaged save is ever moved aside.
Health Classify(const Database& db) {
  const int code = sqlite3_errcode(db.Get()) & 0xff;
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? Health::Broken : Health::Unavailable;
}

bool HasTable(const Database& db, std::string_view table) {
  Statement found(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1");
  if (!found.Ok()) return false;
  found.Bind(1, table);
  return found.Step();
}

Health Check(Database& db, const char* schema, std::string_view table,
             std::span<const std::string_view> columns) {
  {
    // Ended before the journal mode is set: a statement still reading would hold the mode as it is.
    Statement check(db, "PRAGMA integrity_check");
    if (!check.Ok()) return Classify(db);
    if (!check.Step()) return check.Done() ? Health::Broken : Classify(db);
    if (check.Text(0) != "ok") return Health::Broken;
  }
  // A table of another shape is told before anything is written, so the file is put aside as it was found.
  if (HasTable(db, table) && !HasColumns(db, table, columns)) return Health::Broken;
  if (!db.Exec(kJournalMode) || !db.Exec(kSyncMode) || !db.Exec(schema)) {
    return Classify(db);
  }
  return HasColumns(db, table, columns) ? Health::Sound : Health::Broken;
}

Database OpenFile(const fs::path& file) {
  // SQLite would create the file with the umask's permissions; creating it first keeps it owner-only,
  // and SQLite gives its journal the same permissions as the database.
  // Links are never followed: the save is written where the player's data lives, not wherever a link
  // in its place points (a dangling one would make a database at its target).
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return Database();
  ::close(fd);
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
  Database db(raw);
  if (rc != SQLITE_OK) return Database();
  sqlite3_busy_timeout(raw, 1000);
  return db;
}

bool MoveAside(const fs::path& file) {
  const fs::path broken = FreeBrokenName(file);
  std::error_code ec;
  fs::rename(file, broken, ec);
  if (ec) {
    Log::Warning("Cannot move the broken database {0} aside to {1}: {2}", file.string(), broken.string(),
                 ec.message());
    return false;
  }
  for (const char* sidecar : kSidecars) {
    const fs::path from = file.string() + sidecar;
    if (Exists(from)) fs::rename(from, broken.string() + sidecar, ec);
  }
  Log::Warning("The database {0} is damaged; it was kept as {1} and a fresh one was made", file.string(),
               broken.string());
  return true;
}

// SQLite opens its journal by name and would follow a link there; one is put aside like a damaged file.
void MoveLinkedSidecarsAside(const fs::path& file) {
  for (const char* sidecar : kSidecars) {
    const fs::path path = file.string() + sidecar;
    if (!IsLink(path)) continue;
    const fs::path aside = FreeBrokenName(path);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) Log::Warning("Cannot move the link {0} aside: {1}", path.string(), ec.message());
    else Log::Warning("{0} is a symbolic link and is not followed; it was kept as {1}", path.string(), aside.string());
  }
}
}  // namespace

Database OpenOrRecover(const fs::path& file, const char* schema, std::string_view table,
                       std::span<const std::string_view> columns, std::string& error) {
  error.clear();
  MoveLinkedSidecarsAside(file);
  for (int attempt = 0; attempt < 2; ++attempt) {
    Database db = OpenFile(file);
    Health health = Health::Unavailable;
    std::string reason = std::strerror(errno);
    std::error_code ec;
    if (db) {
      health = Check(db, schema, table, columns);
      reason = db.Error();
    } else if (IsLink(file)) {
      Log::Warning("{0} is a symbolic link and is not followed", file.string());
      health = Health::Broken;
    } else if (Exists(file) && !fs::is_regular_file(file, ec)) {
      health = Health::Broken;
    }
    if (health == Health::Sound) {
#ifndef __EMSCRIPTEN__
      db.FoldLogInBackground(file);
#endif
      return db;
    }
    db.Close();
    if (health == Health::Unavailable) {
      error = reason;
      return Database();
    }
    if (!MoveAside(file)) {
      error = "the damaged file could not be moved aside";
      return Database();
    }
  }
  error = "the fresh database is damaged too";
  return Database();
}

namespace {
Database OpenExisting(const std::string& name, int mode, std::string& error) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &raw, mode | SQLITE_OPEN_NOFOLLOW, nullptr);
  Database db(raw);
  if (rc != SQLITE_OK) {
    error = db.Error();
    return Database();
  }
  sqlite3_busy_timeout(raw, 1000);
  return db;
}

// "file:" and the path with every byte SQLite's URI reading would take for syntax escaped.
std::string FileUri(const fs::path& file) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string uri = "file:";
  for (const unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri;
}

// A game killed inside a commit leaves a hot journal, which only a writer may roll back; reading through a
// read-only connection then fails. Probed with a read that touches the file.
bool NeedsRollback(Database& db) {
  Statement probe(db, "SELECT count(*) FROM sqlite_schema");
  if (probe.Ok()) probe.Step();
  return sqlite3_extended_errcode(db.Get()) == SQLITE_READONLY_ROLLBACK;
}
}  // namespace

Database OpenReadOnly(const fs::path& file, std::string& error) {
  error.clear();
  if (!Exists(file)) return Database();
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
    if (IsLink(file.string() + suffix)) {
      error = file.filename().string() + suffix + " is a symbolic link, which is not followed";
      return Database();
    }
  }
  if (Exists(file.string() + "-wal")) {
    // A running or killed game: its last commits are in the log and are read through it. SQLite then rebuilds
    // the log's index in the -shm file (making it when missing), the one file a read writes.
    return OpenExisting(file.string(), SQLITE_OPEN_READONLY, error);
  }
  if (!Exists(file.string() + "-journal")) {
    // No log and no journal: the file holds every commit (a game that closes folds its log in). Read as
    // immutable, SQLite takes no locks and makes no log or index beside a write-ahead database.
    return OpenExisting(FileUri(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, error);
  }
  Database db = OpenExisting(file.string(), SQLITE_OPEN_READONLY, error);
  if (!db || !NeedsRollback(db)) return db;
  // Rolling the journal back restores the last commit, which is what the game itself does on its next
  // start; nothing else is written, and no file is created (no SQLITE_OPEN_CREATE).
  db.Close();
  Database writer = OpenExisting(file.string(), SQLITE_OPEN_READWRITE, error);
  if (writer && !writer.Exec("PRAGMA query_only=1")) {
    error = writer.Error();
    return Database();
  }
  return writer;
}

bool HasColumns(const Database& db, std::string_view table, std::span<const std::string_view> columns) {
  Statement info(db, "SELECT name FROM pragma_table_info(?1)");
  if (!info.Ok()) return false;
  info.Bind(1, table);
  auto expected = columns.begin();
  while (info.Step()) {
    if (expected == columns.end() || info.Text(0) != *expected) return false;
    ++expected;
  }
  return info.Done() && expected == columns.end();
}

}  // namespace engine::sqlite
