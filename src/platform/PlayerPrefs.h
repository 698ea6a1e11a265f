#pragma once
// The persistent key-value store the game code sees: integers and texts by key. Reads and writes work
// on memory; Save() commits every write so far in one go. An absent integer reads 0, an absent text
// reads empty. Without an opened save (game-code tests) everything stays in memory.

#include <string>
#include <string_view>

class PlayerPrefs {
 public:
  static int GetInt(std::string_view key);
  static int GetInt(std::string_view key, int defaultValue);
  static void SetInt(std::string_view key, int value);
  static std::string GetString(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  // Commits every write so far; a failure is logged and the writes are kept for the next Save().
  static void Save();
};
