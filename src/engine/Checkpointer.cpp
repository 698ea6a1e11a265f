#include "engine/Checkpointer.h"

#include <sqlite3.h>

#include "platform/Log.h"

namespace engine::sqlite {

Checkpointer::Checkpointer(sqlite3* game, const std::filesystem::path& file) : game_(game), file_(file) {
  sqlite3_wal_hook(game_, &Checkpointer::OnCommit, this);
  thread_ = std::thread([this] { Run(); });
}

Checkpointer::~Checkpointer() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
  // The game's last connection folds the log in as it closes, as SQLite does for every database.
  sqlite3_wal_autocheckpoint(game_, kPages);
}

int Checkpointer::folds() const {
  const std::lock_guard lock(mutex_);
  return folds_;
}

int Checkpointer::OnCommit(void* self, sqlite3*, const char*, int pages) {
  auto* c = static_cast<Checkpointer*>(self);
  if (pages >= kPages) {
    {
      const std::lock_guard lock(c->mutex_);
      c->wanted_ = true;
    }
    c->wake_.notify_one();
  }
  return SQLITE_OK;
}

void Checkpointer::Run() {
  sqlite3* db = nullptr;
  // A connection of its own, never through a link, as the game's is opened.
  if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK) {
    Log::Warning("The log of {0} cannot be folded in beside the game: {1}", file_.string(),
                 db ? sqlite3_errmsg(db) : "no connection");
    sqlite3_close_v2(db);
    return;
  }
  // Its own connection must never fold the log in when it closes: the game's last one does that.
  sqlite3_wal_autocheckpoint(db, 0);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return wanted_ || stopping_; });
    if (stopping_) break;
    wanted_ = false;
    lock.unlock();
    const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    lock.lock();
    if (rc == SQLITE_OK) ++folds_;
  }
  lock.unlock();
  sqlite3_close_v2(db);
}

}  // namespace engine::sqlite
