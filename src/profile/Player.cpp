#include "profile/Player.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "core/GameSettings.h"
#include "core/GameStateManager.h"
#include "core/stuff/JsonHelper.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/PlayerPrefs.h"
#include "profile/Analytics.h"
#include "profile/BoosterKinds.h"
#include "profile/PlayTallies.h"

using Quorvane::Stuff::JsonHelper;

namespace {
// The store key of each owned resource that is no booster's (those keys are in the booster rows).
constexpr std::pair<Resource, const char*> kStashKeys[] = {{Resource::Coin, "coins"}, {Resource::Life, "lifes"}};

// Every owned resource and its store key, in the order they are stored.
std::vector<std::pair<Resource, const char*>> StashKeys() {
  std::vector<std::pair<Resource, const char*>> keys(std::begin(kStashKeys), std::end(kStashKeys));
  for (const BoosterKind* b : OwnedBoosters()) keys.emplace_back(b->owned->resource, b->owned->stashKey);
  return keys;
}
// The store key of each saved tally that is no booster's (those keys are in the booster rows); the Level tally
// follows the stored level instead.
constexpr std::pair<PickType, const char*> kPickKeys[] = {{PickType::Coin, "pick_coins"}, {PickType::Life, "pick_lifes"}};

// Every saved tally's type and key, in the order they are stored.
std::vector<std::pair<PickType, const char*>> PickKeys() {
  std::vector<std::pair<PickType, const char*>> keys(std::begin(kPickKeys), std::end(kPickKeys));
  // A booster added to the rows gets its saved tally from here, with no edit in this file.
  for (const BoosterKind& b : BoosterKinds()) keys.emplace_back(b.type, b.storeKey);
  return keys;
}

// These strings are the stored names: changing one makes the value in existing saves unreachable.
constexpr const char* kStarts = "starts";
constexpr const char* kLevel = "level";
constexpr const char* kSkins = "skins";
constexpr const char* kSkin = "skin";
constexpr const char* kBack = "back";
constexpr const char* kSpendCoins = "spend_coins";
constexpr const char* kBuyId = "buy_id";
constexpr const char* kDays = "days";
constexpr const char* kRewardDue = "reward_due";
}  // namespace

ResourceDict::ResourceDict() {
  for (const auto& [resource, key] : StashKeys()) emplace(resource, 0);
}

PickupDict::PickupDict() {
  for (const auto& [type, key] : PickKeys()) emplace(type, 0);
  // Level has no row in PickKeys, so it is added by hand.
  emplace(PickType::Level, 0);
}

void Player::NewEnter() {
  // Counted before SetUp, which tells a new player by a count of exactly 1.
  IncreaseValue(kStarts, 1);
  SetUp();
  const int starts = GetInt(kStarts);
  Log::Warning("Enter № {0}", starts);
  Analytics::Custom("GameOpened", AnalyticParam("day", starts));
}

void Player::SetUp() {
  if (GetInt(kStarts) == 1) SetUpFromZero();
  else SetUpFromSaves();
  // Set only after the maps are filled. On a later start OnSkinChange fires from SetUpFromSaves,
  // while this is still false.
  isInit = true;
  isPlay = false;
}

void Player::SetUpFromZero() {
  Log::Warning("New player");
  stash = ResourceDict();
  stash[Resource::Life] = 5;
  for (const BoosterKind* b : OwnedBoosters()) stash[b->owned->resource] = b->owned->startCount;
  spend = ResourceDict();
  picks = PickupDict();
  SetSkins({0});
  SetSkin(0);
  SetBack(0);
  SavePlayerData();
}

void Player::SetUpFromSaves() {
  stash = GetStash();
  picks = GetPickUps();
  spend = ResourceDict();
  // Coins are the one spending total read back; the other resources count from 0 in each run.
  spend[Resource::Coin] = GetInt(kSpendCoins);
  // Goes through ChangeSkin rather than a plain assignment, so the stored skin reaches the
  // listeners too. Its flush also writes out the start count raised in NewEnter.
  ChangeSkin(GetSkin());
}

void Player::NewDay() {
  newDay = true;
  // Nothing in this method flushes; the mark and the day count wait for the next Sync.
  PlayerPrefs::SetInt(kRewardDue, 1);
  IncreaseValue(kDays, 1);
  dailyQuests.clear();
  Log::Warning("New play day");
}

void Player::ResumeDay() { newDay = PlayerPrefs::GetInt(kRewardDue, 0, 0, 1) != 0; }

void Player::DailyRewardTaken() {
  newDay = false;
  PlayerPrefs::SetInt(kRewardDue, 0);
}

void Player::Sync() { PlayerPrefs::Save(); }

void Player::SavePlayerData() {
  SaveStash();
  SavePickUps();
  // One flush after both groups are written, so the stash and the tallies go out together.
  Sync();
}

std::map<Resource, int> Player::GetStash() {
  std::map<Resource, int> read;
  for (const auto& [type, key] : StashKeys()) read[type] = GetInt(key);
  return read;
}

void Player::SaveStash() {
  for (const auto& [type, key] : StashKeys()) SetValue(key, stash[type]);
}

std::map<PickType, int> Player::GetPickUps() {
  std::map<PickType, int> read;
  for (const auto& [type, key] : PickKeys()) read[type] = GetInt(key);
  // Level is taken from the stored level, not from a tally key. With level 7 stored the tally
  // starts at 7; LevelEnd(7) raises it to 8 and stores level 8, so the two stay in step.
  read[PickType::Level] = GetLevel();
  return read;
}

void Player::SavePickUps() {
  // Leaves out Level, which SetLevel stores.
  for (const auto& [type, key] : PickKeys()) SetValue(key, picks[type]);
}

int Player::GetLevel() { return std::max(GetInt(kLevel), 1); }
void Player::SetLevel(int level) { SetValue(kLevel, level); }

std::vector<int> Player::GetSkins() {
  Log::Info("Get skins: <" + GetString(kSkins) + ">");
  return GetJson(kSkins);
}

void Player::SetSkins(const std::vector<int>& skins) {
  const std::string text = JsonHelper::ToJson(skins);
  Log::Info("Set skins: " + text);
  SetString(kSkins, text);
  Sync();
}

int Player::GetSkin() { return GetInt(kSkin); }
void Player::SetSkin(int id) { SetValue(kSkin, id); }

void Player::ChangeSkin(int skinID) {
  Log::Info("Change skin to {0}", skinID);
  // Set before the event because subscribers read the field, and stored and flushed before it too.
  skin = skinID;
  SetSkin(skinID);
  Sync();
  OnSkinChange.Invoke();
}

int Player::GetBack() { return GetInt(kBack); }
void Player::SetBack(int id) { SetValue(kBack, id); }

int Player::GetBuyID() {
  // Each call uses up a number: with 4 stored, 5 is written and returned. The new count is not
  // flushed here.
  IncreaseValue(kBuyId, 1);
  return GetInt(kBuyId);
}

int Player::GetInt(std::string_view key) { return PlayerPrefs::GetInt(key); }
void Player::SetValue(std::string_view key, int value) { PlayerPrefs::SetInt(key, value); }
void Player::IncreaseValue(std::string_view key, int amount) { SetValue(key, Mathf::AddSaturated(GetInt(key), amount)); }
std::string Player::GetString(std::string_view key) { return PlayerPrefs::GetString(key); }
void Player::SetString(std::string_view key, std::string_view value) { PlayerPrefs::SetString(key, value); }

// Skin 0 is owned from the first start, so it is the one safe answer when the list cannot be read or is not
// one the game writes (skin 0 missing, a negative or repeated number). The stored text is left as it is.
std::vector<int> Player::GetJson(std::string_view key) {
  const std::string text = GetString(key);
  std::optional<std::vector<int>> items = JsonHelper::FromJson<int>(text);
  if (items) {
    std::vector<int> sorted = *items;
    std::sort(sorted.begin(), sorted.end());
    if (!sorted.empty() && sorted.front() == 0 && std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end())
      return std::move(*items);
  }
  PlayerPrefs::ReportUnusable(key, "<" + text + ">", "a list of different skin numbers with 0 among them");
  return {0};
}

void Player::SetResource(Resource type, int amount) {
  Log::Info("{0} change to {1}", type, amount);
  // Assigned before the event so that listeners read the new amount. No range is enforced here;
  // GetHit does its own flooring.
  stash[type] = amount;
  OnResourceChange.Invoke(type);
  // Saves the whole record, so pick-up tallies still waiting in memory are stored as well.
  SavePlayerData();
}

void Player::AddResource(Resource type, int amount) {
  // Written before the coins, so their flush commits it with them.
  if (type == Resource::Coin) PlayTallies::Earned(amount);
  SetResource(type, Mathf::AddSaturated(stash[type], amount));
  OnAddResource.Invoke(type);
}

void Player::ConsumeResource(Resource type, int amount) {
  // Widened before the minus sign, because negating the smallest int would overflow.
  SetResource(type, Mathf::AddSaturated(stash[type], -static_cast<long long>(amount)));
  spend[type] = Mathf::AddSaturated(spend[type], amount);
  OnConsumeResource.Invoke(type);
}

void Player::AddCoins(int amount) { AddResource(Resource::Coin, amount); }
void Player::ConsumeCoins(int amount) { ConsumeResource(Resource::Coin, amount); }
void Player::ConsumeCharge(Resource booster) { ConsumeResource(booster, 1); }
int Player::GetLifes() { return stash[Resource::Life]; }
int Player::GetCoins() { return stash[Resource::Coin]; }

void Player::GetHit() {
  // A ball lost while the lose panel waits for its answer (a hazard reaching the waiting ball) costs nothing: the
  // level has failed once, and the lives stay at zero.
  if (GameStateManager::State() == GameState::Fail) return;
  const PlayerPrefs::SaveGroup save;
  PlayTallies::BallLost();
  if (stash[Resource::Life] > 0) ConsumeResource(Resource::Life, 1);
  if (stash[Resource::Life] <= 0) {
    // Floored quietly: the listeners already heard about this life. Flushed so the save never keeps -1.
    stash[Resource::Life] = 0;
    SaveStash();
    Sync();
    if (GameStateManager::Instance) GameStateManager::Instance->ChangeState(GameState::Fail);
    else Log::Warning("No GameStateManager in this scene: the last life is gone but the level cannot fail");
  }
  OnHit.Invoke();
}

void Player::PickUp(PickType type) {
  // A coin only raises its tally here; the coins owned do not change.
  if (type == PickType::Life) AddResource(Resource::Life, 1);
  else if (type != PickType::Coin) Log::Info("Pick up {0}", type);
  AddPickUp(type);
  OnPickUp.Invoke(type);
}

void Player::AddPickUp(PickType type) { picks[type] = Mathf::AddSaturated(picks[type], 1); }

void Player::LevelEnd(int level) {
  // The tally, the next level and the quest progress (and reward) the win makes are one save.
  const PlayerPrefs::SaveGroup save;
  PickUp(PickType::Level);
  // A won level played again from the map never takes the player back from the furthest level reached.
  SetLevel(std::max(GetLevel(), Mathf::AddSaturated(level, 1)));
  SavePlayerData();
}

void Player::SetLives(int lives) { SetResource(Resource::Life, lives); }

void Player::NewSkin(int skinID) {
  Log::Info("Get skins");
  // Read from the store rather than from memory. If the list is unreadable it comes back as skin 0
  // alone, and adding skin 1 then stores 0 and 1.
  std::vector<int> skins = GetSkins();
  if (std::find(skins.begin(), skins.end(), skinID) != skins.end()) return;
  Log::Info("New skin {0}", skinID);
  skins.push_back(skinID);
  SetSkins(skins);
  ChangeSkin(skinID);
}

void Player::SetSkybox(int index) {
  // Stored first, so a scene without GameSettings still leaves the choice for a later SetSkybox()
  // to show.
  SetBack(index);
  if (GameSettings::Instance) GameSettings::Instance->visualSettings.SetSkybox(index);
  else Log::Warning("No GameSettings in this scene: background {0} is stored but not shown", index);
}

void Player::SetSkybox() { SetSkybox(GetBack()); }
