// The chest of every fifth level, driven through its buttons on a small level scene.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "GameCoreTestSupport.h"
#include "StorageTestSupport.h"
#include "UiFixtures.h"
#include "engine/PrefsStore.h"
#include "level/LevelManager.h"
#include "platform/AnalyticsService.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "profile/BoosterKinds.h"
#include "rewards/ChestProgress.h"
#include "rewards/ChestUI.h"
#include "rewards/RotateBackFX.h"

using gamecore_test::kFrame;

namespace {
// Build places the buttons at these two points and the tests click the same ones, so a button
// moved without its constant would make the clicks miss.
constexpr Vec2 kPromptAt{540, 1200};
constexpr Vec2 kGetAt{540, 400};

// The level manager, the game state and the chest screen with its four items, glow, prompt and get button.
class ChestScene : public gamecore_test::GameCoreTest {
 protected:
  // The player and the screen size are set before any scene exists, as Build reads both worlds'
  // starting state from them.
  void SetUp() override {
    engine::InputFeed::SetScreenSize(540, 960);
    Player::SetUpFromZero();
  }

  // The state and level managers are created ahead of the chest screen that works with them. The
  // frame at the end lets the new components start, so callers find the level check logged and the
  // prompt hidden as soon as this returns.
  void Build(int level) {
    world->Build([&, level] {
      GameObject::Create("States").AddComponent<GameStateManager>();
      GameObject::Create("Level").AddComponent<LevelManager>().level = level;
      GameObject& canvas = uitest::MakeCanvas();
      GameObject& screenObject = GameObject::Create("Chest", &canvas.transform());
      screenObject.AddComponent<RectTransform>().Stretch();
      screen = &screenObject.AddComponent<ChestUI>();
      Button& prompt = uitest::MakeButton("Prompt", screenObject.transform(), kPromptAt);
      prompt.onClick.Add(screen, &ChestUI::OpenChest);
      GameObject& rewardObject = GameObject::Create("Reward", &screenObject.transform());
      rewardObject.AddComponent<RectTransform>().Stretch();
      reward = &rewardObject.AddComponent<ChestReward>();
      // The skin item carries Resource::Coin too, so the resource alone doesn't tell it from the
      // coin item.
      reward->items = {Item(rewardObject, "Coins", Resource::Coin), Item(rewardObject, "Magnet", Resource::Magnet),
                       Item(rewardObject, "Shield", Resource::Shield), Item(rewardObject, "Skin", Resource::Coin, true)};
      glow = &GameObject::Create("Glow", &rewardObject.transform());
      glow->AddComponent<RotateBackFX>();
      reward->rotateFX = glow;
      Button& get = uitest::MakeButton("Get", screenObject.transform(), kGetAt);
      get.onClick.Add(reward, &ChestReward::GetReward);
      screen->chestReward = reward;
      screen->textToOpen = &prompt.gameObject();
      screen->getButton = &get.gameObject();
    });
    world->AdvanceFrame(kFrame);
  }

  static ChestItem* Item(GameObject& parent, const std::string& name, Resource resource, bool skin = false) {
    GameObject& obj = GameObject::Create(name, &parent.transform());
    auto& item = obj.AddComponent<ChestItem>();
    item.resource = resource;
    item.skin = skin;
    item.amountText = &GameObject::Create("Amount", &obj.transform()).AddComponent<Label>();
    return &item;
  }

  // The roll written by the last "<prefix> random N" line.
  int LastRoll(const std::string& prefix) const {
    // Stays -1 when no line matches. Later matches overwrite earlier ones, so the newest roll
    // wins. " random " is 8 characters long: for "Chest random 42" the number starts at 5 + 8 =
    // 13.
    int roll = -1;
    for (const auto& l : lines)
      if (l.text.rfind(prefix + " random ", 0) == 0) roll = std::stoi(l.text.substr(prefix.size() + 8));
    return roll;
  }

  // Skips the skin item, which would otherwise also match Coin. Null for a resource the chest has
  // no item for, such as Life.
  ChestItem* ItemOf(Resource kind) const {
    for (const Ref<ChestItem>& item : reward->items)
      if (!item->skin && item->resource == kind) return item.Get();
    return nullptr;
  }

  // Set afresh by each Build; after NewRun they must not be used until the next Build.
  ChestUI* screen = nullptr;
  ChestReward* reward = nullptr;
  GameObject* glow = nullptr;
};

using ChestUITest = ChestScene;
using ChestRewardTest = ChestScene;
using ChestProgressTest = ChestScene;
using RotateBackFXTest = ChestScene;
}  // namespace

// The chest depends on level % 5 being 0: level 10 logs 0 and opens, level 6 logs 1 and does not.
// Even on a chest level the prompt waits for the Finish state, and the get button stays hidden in
// both cases because nothing has been drawn yet.
TEST_F(ChestUITest, OpensWithThePromptOnTheFinishOfEveryFifthLevelOnly) {
  struct Case {
    int level;
    bool chest;
  } cases[] = {{5, true}, {10, true}, {30, true}, {4, false}, {6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    NewRun();
    Player::SetUpFromZero();
    lines.clear();
    Build(c.level);
    EXPECT_TRUE(Logged("Level " + std::to_string(c.level) + " check chest " + std::to_string(c.level % 5)));
    EXPECT_FALSE(screen->textToOpen->activeSelf());
    GameStateManager::Instance->ChangeState(GameState::Finish);
    EXPECT_EQ(screen->textToOpen->activeSelf(), c.chest);
    EXPECT_EQ(reward->gameObject().activeSelf(), c.chest);
    EXPECT_FALSE(screen->getButton->activeSelf());
  }
}

TEST_F(ChestUITest, GetButtonComesWithTheDrawnRewardAndPaysTheAmountShownOnce) {
  // Seeds are tried until each kind has been drawn once, so every branch is paid through the buttons.
  std::set<Resource> seen;
  // The limit of 500 ends the loop if some kind never comes up; the count after the loop then
  // fails the test.
  for (uint64_t seed = 1; seen.size() < 3 && seed <= 500; ++seed) {
    SCOPED_TRACE(seed);
    NewRun();
    Player::SetUpFromZero();
    lines.clear();
    // Seeded before the scene is built, so every draw of this pass follows from the seed named in
    // the trace.
    Random::InitState(seed);
    Build(5);
    GameStateManager::Instance->ChangeState(GameState::Finish);
    uitest::Click(*world, kPromptAt);
    EXPECT_FALSE(screen->textToOpen->activeSelf());
    // The kind is worked out from the logged roll, so the test needs no knowledge of which seed
    // gives which prize.
    const Resource kind = ChestReward::KindForRoll(LastRoll("Chest"));
    ChestItem* drawn = ItemOf(kind);
    seen.insert(kind);
    const int owned = Player::stash[kind];

    // Before the reward is shown there is nothing to take.
    RunFor(0.2f);
    // The reveal must fall between this check, 0.2 s after the prompt, and the one after a further
    // 0.1 s. The click here lands where the get button will be and must pay nothing.
    EXPECT_FALSE(drawn->gameObject().activeSelf());
    EXPECT_FALSE(screen->getButton->activeSelf());
    uitest::Click(*world, kGetAt);
    EXPECT_EQ(Player::stash[kind], owned);

    RunFor(0.1f);
    ASSERT_TRUE(drawn->gameObject().activeSelf());
    EXPECT_TRUE(screen->getButton->activeSelf());
    EXPECT_FALSE(glow->activeSelf());
    // A second roll, logged by the item, sets the amount. Label, stash and analytics are all held
    // to this one number: a coin roll of 81 gives 150, so "x150", 150 more coins and an event with
    // amount 150.
    const int amount = ChestItem::AmountFor(kind, LastRoll("Item"));
    EXPECT_EQ(drawn->amountText->text, "x" + std::to_string(amount));

    // Cleared right before the two clicks, so the single event expected below can only come from
    // taking the prize. A second payment would show up in both the stash and the event count.
    AnalyticsService::ClearRecorded();
    uitest::Click(*world, kGetAt);
    uitest::Click(*world, kGetAt);
    EXPECT_EQ(Player::stash[kind], owned + amount);
    const auto events = AnalyticsService::Recorded();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].fields["amount"], amount);
    EXPECT_EQ(events[0].fields["itemId"], "chest");

    RunFor(0.3f);
    EXPECT_TRUE(glow->activeSelf());
  }
  EXPECT_EQ(seen.size(), 3u);
}

// The prize is the win's: a game killed or closed after taking it and before the next level keeps neither, so the
// level (and its chest) is played again rather than the prize kept and the chest opened once more.
TEST_F(ChestUITest, ThePrizeReachesTheSaveInTheCommitOfTheLevelItWasWonOn) {
  storage_test::TempDir dir;
  engine::PrefsStore file(dir.Path());
  engine::SetCurrentPrefs(&file);
  Player::SavePlayerData();
  // Opens a second store on the same directory, so it sees what has reached the disk and not what
  // `file` holds in memory.
  const auto onDisk = [&dir] { return engine::PrefsStore(dir.Path()).Entries(); };
  const auto before = onDisk();
  Random::InitState(3);
  Build(5);
  GameStateManager::Instance->ChangeState(GameState::Finish);
  uitest::Click(*world, kPromptAt);
  RunFor(0.4f);
  const Resource first = ChestReward::KindForRoll(LastRoll("Chest"));
  const int owned = Player::stash[first];
  uitest::Click(*world, kGetAt);
  // Without a prize in memory the disk comparisons below would pass while proving nothing.
  ASSERT_GT(Player::stash[first], owned) << "paid in memory";
  file.Pump();
  EXPECT_EQ(onDisk(), before) << "nothing of the win is committed before its level advance";

  // The game closed here: the prize goes with the unfinished win, and the chest comes again with the level.
  NewRun();
  // Keeps the second run on this store, whichever one NewRun leaves selected. The flush then shows
  // that the prize is really gone and not just waiting to be written.
  engine::SetCurrentPrefs(&file);
  file.Flush();
  EXPECT_EQ(onDisk(), before);
  EXPECT_EQ(file.Entries(), before) << "undone in memory as well";

  Player::SetUpFromSaves();
  Build(5);
  GameStateManager::Instance->ChangeState(GameState::Finish);
  uitest::Click(*world, kPromptAt);
  RunFor(0.4f);
  uitest::Click(*world, kGetAt);
  const Resource kind = ChestReward::KindForRoll(LastRoll("Chest"));
  // Advancing the level is what commits the win: level 6 and the prize must both be in the store
  // reopened from disk.
  LevelManager::Instance->NextLevel();
  engine::PrefsStore reopened(dir.Path());
  EXPECT_EQ(reopened.GetInt("level"), 6);
  // Boosters are saved under their own stash key; a kind with no booster entry is coins.
  const char* key = FindBooster(kind) ? FindBooster(kind)->owned->stashKey : "coins";
  EXPECT_EQ(reopened.GetInt(key), Player::stash[kind]);
  // `file` ends with this test, so the fixture's own store is put back first.
  engine::SetCurrentPrefs(&prefs);
}

// Calls GetReward directly, since the get button is hidden until something has been drawn. The
// call must leave the coins alone and log a warning.
TEST_F(ChestRewardTest, TakingBeforeAnyDrawGrantsNothing) {
  Build(5);
  const int coins = Player::GetCoins();
  reward->GetReward();
  EXPECT_EQ(Player::GetCoins(), coins);
  EXPECT_FALSE(Lines(Log::Level::Warning).empty());
}

// Both edges of each band: 1 to 9 is 9 rolls, 10 to 19 is 10 and 20 to 99 is 80, together 99.
TEST(ChestReward, RollsSplitNineTenAndEightyInNinetyNine) {
  struct Case {
    int roll;
    Resource kind;
  } cases[] = {
      {1, Resource::Shield},  {9, Resource::Shield}, {10, Resource::Magnet},
      {19, Resource::Magnet}, {20, Resource::Coin},  {99, Resource::Coin},
  };
  for (const Case& c : cases) EXPECT_EQ(ChestReward::KindForRoll(c.roll), c.kind) << c.roll;
}

// Coin amounts don't rise steadily with the roll: 81 to 160 pays 150, less than the 200 below it.
// Over rolls 1 to 200 the coin bands add up to 40000, an average of 200, so moving one edge shifts
// the average. Shields reach 3 from 191, magnets already from 181, and a life stays at 1 even on
// the top roll.
TEST(ChestItem, AmountTableAtItsBandEdges) {
  struct Case {
    Resource type;
    int roll;
    int amount;
  } cases[] = {
      {Resource::Coin, 1, 200},     {Resource::Coin, 80, 200},    {Resource::Coin, 81, 150},
      {Resource::Coin, 160, 150},   {Resource::Coin, 161, 225},   {Resource::Coin, 180, 225},
      {Resource::Coin, 181, 250},   {Resource::Coin, 190, 250},   {Resource::Coin, 191, 400},
      {Resource::Coin, 195, 400},   {Resource::Coin, 196, 500},   {Resource::Coin, 199, 500},
      {Resource::Coin, 200, 1000},  {Resource::Shield, 190, 1},   {Resource::Shield, 191, 3},
      {Resource::Shield, 200, 3},   {Resource::Magnet, 180, 1},   {Resource::Magnet, 181, 3},
      {Resource::Life, 200, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChestItem::AmountFor(c.type, c.roll), c.amount) << static_cast<int>(c.type) << " roll " << c.roll;
}

// The skin flag decides here, whatever the item's resource. Skin 1 is both added to the owned ones
// and put on. The item has no amount label, so taking it must work without one.
TEST_F(ChestRewardTest, SkinItemGivesSkinOneWithoutReporting) {
  Build(5);
  GameObject& obj = GameObject::Create("Skin item");
  auto& item = obj.AddComponent<ChestItem>();
  item.skin = true;
  world->AdvanceFrame(kFrame);
  AnalyticsService::ClearRecorded();
  item.GetReward();
  EXPECT_EQ(Player::GetSkin(), 1);
  EXPECT_EQ(Player::GetSkins(), (std::vector<int>{0, 1}));
  EXPECT_TRUE(AnalyticsService::Recorded().empty());
}

// A multiple of five reads as a full "5/5", not "0/5"; otherwise the count is level % 5 and the
// bar a fifth of it, so level 7 gives "2/5" and 0.4.
TEST_F(ChestProgressTest, ProgressCountsLevelsTowardsTheNextChest) {
  struct Case {
    int level;
    const char* text;
    float bar;
  } cases[] = {{5, "5/5", 1.0f}, {6, "1/5", 0.2f}, {7, "2/5", 0.4f}, {10, "5/5", 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    NewRun();
    ChestProgress* progress = nullptr;
    world->Build([&] {
      GameObject::Create("Level").AddComponent<LevelManager>().level = c.level;
      GameObject& obj = GameObject::Create("Progress");
      progress = &obj.AddComponent<ChestProgress>();
      progress->progressBar = &GameObject::Create("Bar", &obj.transform()).AddComponent<Slider>();
      progress->progressText = &GameObject::Create("Text", &obj.transform()).AddComponent<Label>();
    });
    world->AdvanceFrame(kFrame);
    EXPECT_EQ(progress->progressText->text, c.text);
    EXPECT_FLOAT_EQ(progress->progressBar->value(), c.bar);
  }
}

TEST_F(RotateBackFXTest, GlowTurnsBackwardsAtItsSpeedInGameTimeOnly) {
  RotateBackFX* fx = nullptr;
  world->Build([&] { fx = &GameObject::Create("Glow").AddComponent<RotateBackFX>(); });
  world->AdvanceFrame(kFrame);
  const Quat start = fx->transform().localRotation();
  RunFor(1.0f);
  const Quat turned = fx->transform().localRotation();
  // The speed is 30 degrees a second, so the tolerance of 0.6 degrees allows 0.02 s of turning.
  // The angle has no sign, hence the separate direction check: the x axis turned by -30 degrees
  // ends with y near -0.5.
  EXPECT_NEAR(Quat::Angle(start, turned), 30.0f, 0.6f);
  EXPECT_LT((turned * Vec3{1, 0, 0}).y, 0.0f);  // clockwise seen from the front

  // Half a second that ignored the time scale would add 15 degrees. The scale is global, so it
  // goes back to 1 before the test ends.
  Time::SetTimeScale(0);
  RunFor(0.5f);
  Time::SetTimeScale(1);
  EXPECT_NEAR(Quat::Angle(turned, fx->transform().localRotation()), 0.0f, 1e-3f);
}
