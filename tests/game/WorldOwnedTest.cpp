// The class-wide records behind the game's facades belong to a World: a second game in one process starts
// from nothing of the first one's, and two games alive at once never see each other's values, listeners or
// objects. The rules about which World is in scope hold in every build, the release build the tests run in too.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ScopedWorld.h"
#include "core/GameStateManager.h"
#include "engine/World.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Ref.h"
#include "profile/Player.h"

namespace {

// The optional lets the test end one game and begin the next at a chosen point. reset() destroys
// the first World together with the Scope it carries, so the second opens with no scope beneath
// it.
TEST(WorldOwned, ANewWorldStartsWithAFreshPlayerRecordAndGameState) {
  std::optional<ScopedWorld> world{std::in_place};
  Player::isInit = true;
  Player::isPlay = true;
  Player::skin = 3;
  Player::stash[Resource::Coin] = 40;
  Player::dailyQuests.push_back(Quest{});
  GameStateManager::CarryOver(GameState::Finish);
  // These two checks show that the writes reached the first World; without them the defaults
  // expected below could pass for the wrong reason.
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

TEST(WorldOwned, TwoWorldsAliveAtOnceKeepTheirOwnValuesListenersHandlesAndDraws) {
  // Plain Worlds open no scope of their own, so each block below opens one before it touches a
  // class-wide record.
  engine::World a, b;
  Ref<GameObject> inA;
  int heardInA = 0;
  {
    engine::World::Scope in(a);
    Player::stash[Resource::Coin] = 7;
    Player::OnHit.Add(&heardInA, [&heardInA] { ++heardInA; });
    Random::InitState(5);
    a.Build([&] { inA = &GameObject::Create("A"); });
  }
  std::vector<int> drawsInB;
  {
    engine::World::Scope in(b);
    EXPECT_TRUE(Player::stash.empty());
    Player::stash[Resource::Coin] = 3;
    Player::OnHit.Invoke();
    EXPECT_EQ(heardInA, 0) << "a listener of one World hears another's event";
    EXPECT_FALSE(inA) << "a handle to one World's object read in another";
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    // Both Worlds are seeded with 5, and a has drawn nothing yet. If they shared one generator, b
    // would use up draws one to four and a would later get five to eight, so the lists would
    // differ.
    Random::InitState(5);
    for (int i = 0; i < 4; ++i) drawsInB.push_back(Random::Range(0, 1000));
  }
  // Declared after both Worlds, this scope closes before either ends, as the rule on ending a held
  // World demands.
  engine::World::Scope in(a);
  EXPECT_EQ(Player::stash[Resource::Coin], 7);
  EXPECT_TRUE(inA);
  Player::OnHit.Invoke();
  EXPECT_EQ(heardInA, 1);
  std::vector<int> drawsInA;
  for (int i = 0; i < 4; ++i) drawsInA.push_back(Random::Range(0, 1000));
  EXPECT_EQ(drawsInA, drawsInB) << "draws in one World moved the other's sequence";
}

TEST(WorldOwned, AHandleFromAnEndedWorldReadsNoneInTheNext) {
  Ref<GameObject> kept;
  {
    engine::World first;
    first.Build([&] { kept = &GameObject::Create("First"); });
    engine::World::Scope in(first);
    // Proves the handle was live in its own World, so that reading none later is due to the change
    // of World.
    ASSERT_TRUE(kept);
  }
  ScopedWorld next;
  // The new World's table hands out the same first slot and generation again.
  Ref<GameObject> fresh;
  next.Build([&] { fresh = &GameObject::Create("Next"); });
  EXPECT_TRUE(fresh);
  // Since kept and fresh hold the same slot and generation, only a check of the World itself keeps
  // kept from reading the object "Next".
  EXPECT_FALSE(kept);
}

TEST(WorldScopeDeathTest, EachBrokenRuleStopsTheProcessWithItsReason) {
  // The threadsafe style runs the test binary afresh for each death check instead of only forking,
  // so the child doesn't inherit a half-copied threaded process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    std::string rule;
    std::function<void()> breakIt;
    // A pattern looked for in what the dying child writes to stderr; a partial match is enough.
    std::string says;
  };
  const std::vector<Case> cases = {
      {"a class-wide call with no World in scope", [] { (void)GameObject::Find("Ball"); }, "none in scope"},
      {"one World's frame run inside another's Build",
       [] {
         engine::World outer, inner;
         outer.Build([&] { inner.AdvanceFrame(1.0f / 60.0f); });
       },
       "One World at a time"},
      {"a World ending while a scope holds it",
       [] {
         std::optional<engine::World> world{std::in_place};
         engine::World::Scope in(*world);
         world.reset();
       },
       "ended while a scope still held it"},
      {"scopes left out of order",
       [] {
         engine::World a, b;
         // Held by pointer so that the older scope can be closed first; two plain locals would
         // always close in reverse order.
         auto first = std::make_unique<engine::World::Scope>(a);
         engine::World::Scope second(b);
         first.reset();
       },
       "scope opened after it was still open"},
      {"a component made in one World added to another's object",
       [] {
         engine::World a, b;
         GameObject* inA = nullptr;
         // Build leaves no scope behind, so b is the only World in scope when the component is
         // made for a's object.
         a.Build([&] { inA = &GameObject::Create("A"); });
         engine::World::Scope in(b);
         inA->AddComponent<Component>();
       },
       "made while another World was in scope"},
  };
  for (const Case& c : cases) EXPECT_DEATH(c.breakIt(), c.says) << c.rule;
}

TEST(WorldScope, AWorldsOwnFrameBuildAndQuitNeedNoScopeAndLeaveNoneBehind) {
  engine::World world;
  world.AddScene({"Only", [] { GameObject::Create("Ball").SetTag("Player"); }});
  world.RequestLoad(0);
  world.AdvanceFrame(1.0f / 60.0f);
  EXPECT_FALSE(engine::World::AnyInScope());
  {
    engine::World::Scope in(world);
    EXPECT_NE(GameObject::FindWithTag("Player"), nullptr);
    // A Build of the World in scope nests in its scope.
    world.Build([] { GameObject::Create("More"); });
    // The nested Build has to put back the scope it found; clearing it would leave the rest of
    // this block without a World.
    EXPECT_EQ(&engine::World::InScope(), &world);
  }
  world.Quit();
  EXPECT_FALSE(engine::World::AnyInScope());
}

}  // namespace
