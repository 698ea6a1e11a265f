#pragma once
// Thin RAII over libsqlite3 shared by the save store, the analytics store and their dumps.
// Every value reaches SQL through bound parameters; no statement is ever assembled from data.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/Checkpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine::sqlite {

class Database {
 public:
  Database() = default;
  explicit Database(sqlite3* db);
  Database(Database&& other) noexcept;
  Database& operator=(Database&& other) noexcept;
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  explicit operator bool() const { return db_ != nullptr; }
  sqlite3* Get() const { return db_; }
  // Runs statements without parameters (schema, pragmas, transaction control); false on failure.
  bool Exec(const char* sql);
  // The last error of this connection, for log lines.
  std::string Error() const;
  void Close();
  // The write-ahead log of `file`, this connection's database, is folded in on a thread of its own from now
  // on (Checkpointer), so this connection's commits never wait for the disk.
  void FoldLogInBackground(const std::filesystem::path& file);
  // The background checkpointer, when there is one.
  const Checkpointer* checkpointer() const { return checkpointer_.get(); }

 private:
  sqlite3* db_ = nullptr;
  std::unique_ptr<Checkpointer> checkpointer_;
};

class Statement {
 public:
  Statement(const Database& db, const char* sql);
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  // False when the statement did not compile (the database is unreadable or lacks the table).
  bool Ok() const { return stmt_ != nullptr; }
  void Bind(int index, std::int64_t value);
  void Bind(int index, std::string_view text);
  // True while a row is available; check Done() afterwards to tell the end from an error.
  bool Step();
  bool Done() const { return done_; }
  void Reset();
  int Type(int column) const;
  std::int64_t Int(int column) const;
  std::string Text(int column) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
  bool done_ = false;
};

// Type codes returned by Statement::Type.
inline constexpr int kInteger = 1;
inline constexpr int kText = 3;

// Opens (creating with owner-only permissions) a database, creating
// `table` with `schema` when absent. A file that is not a sound database, fails its integrity check or whose
// table lacks exactly these columns is renamed to "<file>.broken-<UTC time>" with a warning naming
// both files, and a fresh one takes its place: the player's old file is never deleted. An empty result
// means the file could not be opened at all (unwritable directory, locked); `error` then says why, and
// the caller decides how loudly to report it. On the desktop the database keeps a write-ahead log whose commits
// do not wait for the disk (they survive a kill, not always a power cut); in the browser, a rollback journal.
Database OpenOrRecover(const std::filesystem::path& file, const char* schema, std::string_view table,
                       std::span<const std::string_view> columns, std::string& error);

// Opens an existing database for reading without creating or changing anything, with two exceptions that give
// the last commit: a hot journal left by a kill is rolled back, and the write-ahead log's index (-shm) is
// rebuilt, or made when missing, while a log lies beside the file. Empty when the file is absent; `error` is
// set when it exists but cannot be read.
Database OpenReadOnly(const std::filesystem::path& file, std::string& error);

// True when the named table exists with exactly these columns, in order.
bool HasColumns(const Database& db, std::string_view table, std::span<const std::string_view> columns);

}  // namespace engine::sqlite
