// The class-wide records behind the game's facades belong to the running World: a second game in one
// process starts from nothing of the first one's.

#include <gtest/gtest.h>

#include <optional>

#include "core/GameStateManager.h"
#include "engine/World.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "profile/Player.h"

namespace {

TEST(WorldOwned, ANewWorldStartsWithAFreshPlayerRecordAndGameState) {
  std::optional<engine::World> world{std::in_place};
  Player::isInit = true;
  Player::isPlay = true;
  Player::skin = 3;
  Player::stash[Resource::Coin] = 40;
  Player::dailyQuests.push_back(Quest{});
  GameStateManager::CarryOver(GameState::Finish);
  ASSERT_TRUE(Player::isPlay);
  ASSERT_EQ(GameStateManager::State(), GameState::Finish);

  world.reset();
  world.emplace();
  EXPECT_FALSE(Player::isInit);
  EXPECT_FALSE(Player::isPlay);
  EXPECT_EQ(Player::skin, 0);
  EXPECT_TRUE(Player::stash.empty());
  EXPECT_TRUE(Player::dailyQuests.empty());
  EXPECT_EQ(GameStateManager::State(), GameState::Wait);
}

TEST(WorldOwned, WhatIsSetUpBetweenWorldsIsTheNextWorldsOwn) {
  {
    engine::World first;
    Player::stash[Resource::Life] = 2;
  }
  Player::stash[Resource::Coin] = 7;
  engine::World next;
  EXPECT_EQ(Player::stash[Resource::Coin], 7);
  EXPECT_EQ(Player::stash.size(), 1u) << "nothing of the ended World's record";
}

TEST(WorldOwned, AHandleFromAnEndedWorldReadsNoneInTheNext) {
  Ref<GameObject> kept;
  {
    engine::World first;
    first.Build([&] { kept = &GameObject::Create("First"); });
    ASSERT_TRUE(kept);
  }
  engine::World next;
  // The new World's table hands out the same first slot and generation again.
  Ref<GameObject> fresh;
  next.Build([&] { fresh = &GameObject::Create("Next"); });
  EXPECT_TRUE(fresh);
  EXPECT_FALSE(kept);
}

}  // namespace
