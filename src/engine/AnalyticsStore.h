#pragma once
// The local analytics event store behind AnalyticsService: events of one run share a random session id,
// are numbered in order and committed to analytics.db in the data directory in batches, one transaction
// each. Without a directory the events stay in memory, where tests read them back.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Sqlite.h"
#include "platform/AnalyticsService.h"

namespace engine {

class AnalyticsStore {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // How often batched events reach the file, in wall time.
  static constexpr std::chrono::seconds kCommitInterval{1};
  // Events held while the file cannot be written; past this, new ones are dropped with one warning.
  static constexpr std::size_t kMaxHeld = 10000;

  // Keeps every event in memory.
  AnalyticsStore();
  // Opens <dir>/analytics.db, moving a damaged file aside; `clock` times the batches (tests pass their own).
  explicit AnalyticsStore(const std::filesystem::path& dir, Clock clock = std::chrono::steady_clock::now);
  AnalyticsStore(const AnalyticsStore&) = delete;
  AnalyticsStore& operator=(const AnalyticsStore&) = delete;
  // Commits what is left.
  ~AnalyticsStore();

  void Initialize();
  bool IsInitialized() const { return initialized_; }
  // Stamps the event and adds it to the batch.
  void Report(EventKind kind, Json fields);
  // Commits when initialised, something is batched and the interval has passed.
  void Pump();
  // Commits the batch now; true when nothing is left held (always, for a memory store).
  bool Commit();

  // Bounds the file to the newest `events` (0, the default: no bound); each commit drops the oldest past it.
  void KeepNewest(std::size_t events) { keep_ = events; }

  const std::string& Session() const { return session_; }
  const std::vector<AnalyticsEvent>& Held() const { return held_; }
  // Forgets the held events of a memory store; a file store keeps its batch.
  void ClearHeld();

  // Reads the events of <dir>/analytics.db, oldest first, without creating or changing it: an absent
  // file gives none, an unreadable one gives nothing and sets `error`.
  static std::optional<std::vector<AnalyticsEvent>> ReadFile(const std::filesystem::path& dir,
                                                             std::string& error);

 private:
  bool EnsureOpen();
  bool Write();

  std::filesystem::path file_;
  sqlite::Database db_;
  Clock clock_;
  std::chrono::steady_clock::time_point lastCommit_;
  std::string session_;
  long long nextSeq_ = 1;
  std::size_t keep_ = 0;
  std::vector<AnalyticsEvent> held_;
  bool initialized_ = false;
  bool failing_ = false;
  bool dropping_ = false;
};

// Makes `store` the one AnalyticsService reports to in the World in scope and returns the previous one;
// nullptr goes back to that World's own memory store. The app installs the opened store at start-up and
// puts the previous one back before destroying it.
AnalyticsStore* SetCurrentAnalytics(AnalyticsStore* store);
AnalyticsStore& CurrentAnalytics();

}  // namespace engine
