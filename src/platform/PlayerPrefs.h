#pragma once
// The persistent key-value store the game code sees: integers and texts by key. Reads and writes work
// on memory; Save() commits every write so far in one go, and the loop's Pump() commits what is left soon after. An absent integer reads 0, an absent text
// reads empty. Without an opened save (game-code tests) everything stays in memory.

#include <string>
#include <string_view>

namespace engine {
class PrefsStore;
}

class PlayerPrefs {
 public:
  static int GetInt(std::string_view key);
  static int GetInt(std::string_view key, int defaultValue);
  static void SetInt(std::string_view key, int value);
  static std::string GetString(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static void SetString(std::string_view key, std::string_view value);
  // An integer from min to max; one of the other kind or out of the range reads as the default, with one
  // warning naming the key.
  static int GetInt(std::string_view key, int defaultValue, int min, int max);
  // Reports, once per key, a stored entry its reader cannot use; it then reads as its default.
  static void ReportUnusable(std::string_view key, std::string_view held, std::string_view wanted);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  // Commits every write so far; a failure is logged and the writes are kept for the next Save().
  static void Save();
  // Called every frame by the game's loop: commits the writes nobody saved (a setting changed) once they have
  // settled, a quarter of a second after the last or a second after the first.
  static void Pump();
  // A save has failed and none has worked since (a read-only file or folder, a full disk).
  static bool SaveFailing();

  // While one is alive, Save() waits; the end of the outermost saves once. Changes that belong together
  // (a win's payout and the next level, coins spent and the goods bought) are made inside one, so a
  // killed game keeps all of them or none.
  class SaveGroup {
   public:
    SaveGroup();
    ~SaveGroup();
    SaveGroup(const SaveGroup&) = delete;
    SaveGroup& operator=(const SaveGroup&) = delete;
    // The changes cannot all be made: every write since the outermost group began is undone and none is saved.
    void Drop();

   private:
    // The store the group began on, which it ends on even if another was installed meanwhile.
    engine::PrefsStore* store_;
  };
};
