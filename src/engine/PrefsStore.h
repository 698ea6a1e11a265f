#pragma once
// The key-value save store: integers and texts by key, kept in memory and committed to save.db in the
// data directory. Each flush is one SQLite transaction, so a killed process leaves the previous save or
// the new one, never a mix. Writes nobody flushes (a setting changed) are committed by the frame's pump
// once they settle, so no change waits for the game to quit.

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Sqlite.h"

namespace engine {

class PrefsStore {
 public:
  using Value = std::variant<int, std::string>;
  using Entry = std::pair<std::string, Value>;
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // Unflushed writes are committed once no write has come for kSettle (a slider let go, a key rebound), and
  // kLatest after the first of them at most, so a long drag is a commit a second rather than one a frame.
  static constexpr std::chrono::milliseconds kSettle{250};
  static constexpr std::chrono::milliseconds kLatest{1000};

  // A store that lives in memory only (game-code tests, or no data directory).
  PrefsStore() : clock_(std::chrono::steady_clock::now) {}
  // Opens <dir>/save.db, moving a damaged file aside. When the file cannot be opened at all the store
  // still works in memory and every flush tries the file again. `clock` times the settling (wall time).
  explicit PrefsStore(const std::filesystem::path& dir, Clock clock = std::chrono::steady_clock::now);
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // Absent keys, or keys holding the other type, read as the fallback; the other type is warned about
  // once per key.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  // An integer from lo to hi: absent reads as the fallback, and so does one of the other kind or out of the
  // range, with one warning naming the key.
  int GetInt(std::string_view key, int fallback, int lo, int hi) const;
  // An entry its reader cannot use (of the other kind, out of range, a list that is no list): one warning per
  // key, saying what it holds and what was expected, and that it reads as the default. The entry stays as it is.
  void WarnUnusable(std::string_view key, std::string_view held, std::string_view wanted) const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);

  // Commits every pending write in one transaction. On failure the writes stay pending for the next flush
  // and a warning is logged (once until a flush succeeds again). True when nothing is left pending.
  // Inside a group the commit waits for the group's end.
  bool Flush();
  // Between Hold and the matching Release every flush is put off; the last Release commits them as one, so
  // changes that belong together (a win's payout and the next level) reach the file together or not at all.
  void Hold();
  void Release();
  // Undoes in memory every write made since the outermost Hold, so its Release commits none of them: changes
  // that cannot all be made (the game quits in the middle of a win) leave the save as it was before them.
  void Drop();
  // Called every frame: flushes the writes made outside a flush once they have settled (see kSettle).
  void Pump();
  // Runs after every commit that reached the file; the game commits its analytics events with the save.
  void AfterCommit(std::function<void()> after) { afterCommit_ = std::move(after); }
  // A flush has failed and none has worked since: the player's progress is not reaching the file.
  bool Failing() const { return failing_; }
  // Writes made since the last successful flush.
  std::size_t PendingCount() const { return pending_.size(); }
  // Every entry, sorted by key.
  std::vector<Entry> Entries() const;
  // The file behind the store; empty for a memory store.
  const std::filesystem::path& File() const { return file_; }

  // Reads the entries of <dir>/save.db without creating or changing it: an absent file gives none,
  // an unreadable one gives nothing and sets `error`.
  static std::optional<std::vector<Entry>> ReadFile(const std::filesystem::path& dir, std::string& error);

 private:
  bool EnsureOpen();
  bool Commit();
  void Load();
  void Put(std::string_view key, std::optional<Value> value);

  std::filesystem::path file_;
  sqlite::Database db_;
  Clock clock_;
  std::function<void()> afterCommit_;
  // When the oldest and the newest of the pending writes were made, and when the pump last tried the file.
  std::chrono::steady_clock::time_point firstPending_, lastWrite_, lastTry_;
  std::map<std::string, Value, std::less<>> values_;
  // nullopt marks a deleted key.
  std::map<std::string, std::optional<Value>, std::less<>> pending_;
  bool failing_ = false;
  int holds_ = 0;
  // The store as the outermost Hold found it, for Drop.
  struct Before {
    std::map<std::string, Value, std::less<>> values;
    std::map<std::string, std::optional<Value>, std::less<>> pending;
  } before_;
  bool flushHeld_ = false;
  // Keys warned about for holding the other type or a value out of range, until they are written again.
  mutable std::set<std::string, std::less<>> warned_;
};

// Makes `store` the one PlayerPrefs works on in the World in scope and returns the previous one; nullptr
// goes back to that World's own memory store. The app installs the opened save at start-up and puts the
// previous one back before destroying it.
PrefsStore* SetCurrentPrefs(PrefsStore* store);
PrefsStore& CurrentPrefs();

}  // namespace engine
