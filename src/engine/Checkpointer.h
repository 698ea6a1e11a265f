#pragma once
// Folds a database's write-ahead log back into the file on a thread of its own, so that no commit on the game's
// thread waits for the disk: the game's connection never checkpoints (its commits only append to the log, which
// with synchronous=NORMAL does not wait for the disk), and once a commit leaves the log longer than kPages this
// thread checkpoints through a connection of its own. A passive checkpoint never blocks the game's reads or
// writes; it stops at what a running transaction still needs and goes on at the next wake.

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace engine::sqlite {

class Checkpointer {
 public:
  // Pages the log may grow to before it is folded in (SQLite's own default for its automatic checkpoint).
  static constexpr int kPages = 1000;

  // Takes over the checkpoints of `game`, the connection the game commits through, to `file`.
  Checkpointer(sqlite3* game, const std::filesystem::path& file);
  // Stops the thread once a checkpoint under way is done, and hands the checkpoints back to `game`.
  ~Checkpointer();
  Checkpointer(const Checkpointer&) = delete;
  Checkpointer& operator=(const Checkpointer&) = delete;

  // Checkpoints folded in so far (for tests).
  int folds() const;

 private:
  static int OnCommit(void* self, sqlite3* db, const char* name, int pages);
  void Run();

  sqlite3* game_;
  std::filesystem::path file_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool wanted_ = false;
  bool stopping_ = false;
  int folds_ = 0;
  std::thread thread_;
};

}  // namespace engine::sqlite
