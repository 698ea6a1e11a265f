#pragma once
// The player's record, class-wide for the whole run: what the player owns, the pick-up tallies, the skins,
// the sky, the level reached and the start and day counters, with the store keys behind them. The record's
// values belong to the running World (platform/WorldOwned.h): a new World starts with a record not set up.
//
// Every change of an owned resource is saved and flushed at once; listeners of OnResourceChange run before
// that flush and read the new value back from here. Everything but the store accessors needs the record set
// up (NewEnter) first.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameStateManager.h"
#include "platform/WorldEvent.h"
#include "platform/WorldOwned.h"
#include "profile/Quest.h"
#include "profile/Resource.h"

// A count per resource, each kind present from the start at 0.
struct ResourceDict : std::map<Resource, int> {
  ResourceDict();
};
// A count per pick-up kind, each kind present from the start at 0.
struct PickupDict : std::map<PickType, int> {
  PickupDict();
};

class Player {
 public:
  Player() = delete;

  // Set up in this run: the set-up happens once however many scenes ask.
  static inline WorldOwned<bool> isInit;
  // In a level run: the next level scene starts straight in play (the game state's own flag).
  static inline WorldOwned<bool>& isPlay = GameStateManager::isPlay;
  // The ball skin in use.
  static inline WorldOwned<int> skin;
  static inline WorldOwned<std::map<Resource, int>> stash;
  // Lifetime tallies; Level follows the stored level.
  static inline WorldOwned<std::map<PickType, int>> picks;
  // Spent in this run; coins start from the stored "spend_coins".
  static inline WorldOwned<std::map<Resource, int>> spend;
  // The day's quests; empty until drawn or loaded, and again on a new play day.
  static inline WorldOwned<std::vector<Quest>> dailyQuests;
  // A play day has begun whose daily reward is not taken yet.
  static inline WorldOwned<bool> newDay;

  // Subscribers read `skin`.
  static inline WorldEvent<> OnSkinChange;
  static inline WorldEvent<Resource> OnResourceChange;
  static inline WorldEvent<Resource> OnAddResource;
  static inline WorldEvent<Resource> OnConsumeResource;
  static inline WorldEvent<PickType> OnPickUp;
  static inline WorldEvent<> OnHit;

  // Counts the run, sets the record up, logs "Enter № n" and reports "GameOpened" with the count.
  static void NewEnter();
  static void SetUp();
  static void SetUpFromZero();
  static void SetUpFromSaves();
  // Opens a play day: counts it and drops the day's quests so new ones are drawn. The day's reward is kept due
  // in the store ("reward_due") until it is taken, so a quit or a kill before that does not lose it.
  static void NewDay();
  // Another start on the same play day: the reward is offered again while it is still due.
  static void ResumeDay();
  // The day's reward is paid: no longer due, here or in the store (flushed with the reward itself).
  static void DailyRewardTaken();
  // Flushes the store.
  static void Sync();
  static void SavePlayerData();

  // The level to play next, never below 1.
  static int GetLevel();
  static void SetLevel(int level);
  // Owned skins; a missing or unreadable list reads as skin 0 only, with a warning.
  static std::vector<int> GetSkins();
  // Writes and flushes.
  static void SetSkins(const std::vector<int>& skins);
  static int GetSkin();
  static void SetSkin(int id);
  // Puts a skin on (owned or not), saves and flushes, then fires OnSkinChange.
  static void ChangeSkin(int skinID);
  static int GetBack();
  static void SetBack(int id);
  // The next number of a running count kept in the store.
  static int GetBuyID();
  static int GetInt(std::string_view key);
  static void SetValue(std::string_view key, int value);
  static void IncreaseValue(std::string_view key, int amount);
  static std::string GetString(std::string_view key);
  static void SetString(std::string_view key, std::string_view value);

  // Amounts are not checked: callers make sure enough is owned before spending.
  static void AddResource(Resource type, int amount);
  static void AddCoins(int amount);
  static void ConsumeCoins(int amount);
  // Spends one charge of an owned booster.
  static void ConsumeCharge(Resource booster);
  static int GetLifes();
  static int GetCoins();
  // The ball was lost: a life less, never below 0; none left requests Fail. Nothing while the level has failed.
  static void GetHit();
  // Tallies a pick-up (a life pick-up adds the life first) and fires OnPickUp.
  static void PickUp(PickType type);
  // The level just won: tallied, and the next one stored.
  static void LevelEnd(int level);
  // The lives a run continued from a checkpoint had there; saved at once.
  static void SetLives(int lives);
  // Owns and puts on a skin; an owned one changes nothing.
  static void NewSkin(int skinID);
  // Stores the background (not flushed) and shows it in this scene.
  static void SetSkybox(int index);
  // Shows the stored background.
  static void SetSkybox();

 private:
  static std::map<Resource, int> GetStash();
  static void SaveStash();
  static std::map<PickType, int> GetPickUps();
  static void SavePickUps();
  static std::vector<int> GetJson(std::string_view key);
  static void ConsumeResource(Resource type, int amount);
  static void SetResource(Resource type, int amount);
  static void AddPickUp(PickType type);
};
