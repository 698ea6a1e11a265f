// A player who only holds "forward" rolls round every corner of the first level and wins it, with the arrow
// key and with a finger (or mouse) held up on the joystick: the ball runs where the camera looks and the camera
// turns at each corner in time, so nobody falls off the outside of the first bends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/PilotTrial.h"
#include "content/screens/UiPaths.h"
#include "core/GameStateManager.h"
#include "engine/InputFeed.h"
#include "engine/WidgetInput.h"
#include "engine/World.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "profile/Player.h"

namespace {

namespace paths = content::ui_paths;

// How far the ball is from the nearest edge of the ground it rolls on, on the ground plane, to a tenth of a
// unit: the shortest way out to where a ray down meets nothing, looked for in sixteen directions.
float RoomToTheEdge(Vec3 at) {
  constexpr float kStep = 0.1f, kFar = 4.0f;
  float room = kFar;
  for (int k = 0; k < 16; ++k) {
    const float a = static_cast<float>(k) * Mathf::PI / 8;
    const Vec3 way{std::cos(a), 0, std::sin(a)};
    for (float d = kStep; d < room; d += kStep)
      if (!Physics::Raycast(at + way * d, Vec3::Down(), 1.0f)) {
        room = d;
        break;
      }
  }
  return room;
}

struct Hands {
  const char* name;
  bool stick;
};

class FirstCorners : public ::testing::TestWithParam<Hands> {};

}  // namespace

TEST_P(FirstCorners, HoldingForwardAloneRollsRoundEveryCornerToTheFinish) {
  Log::SetQuiet(true);
  app::LevelTrial trial(1, 1);
  ASSERT_TRUE(trial.Loaded());
  // The test drives the trial's game between its frames.
  engine::World::Scope in(trial.World());
  // The first start offers the daily reward, then the menu's play button.
  for (int i = 0; i < 600 && GameStateManager::State() != GameState::Play; ++i) {
    for (const char* button : {paths::kDailyRewardTakeButton, paths::kPlayButton})
      if (GameObject* b = engine::FindActive(button); b && i % 30 == 0) {
        engine::PressWidget(*b);
        break;
      }
    trial.Frame();
  }
  ASSERT_EQ(GameStateManager::State(), GameState::Play);

  engine::JoystickDrag finger;
  if (!GetParam().stick) engine::InputFeed::KeyDown(KeyCode::UpArrow);
  int balls = 0;
  const GameObject* seen = nullptr;
  float closest = INFINITY;
  Vec3 closestAt{};
  for (int i = 0; i < 60 * 120 && GameStateManager::State() == GameState::Play; ++i) {
    if (GetParam().stick) finger.Hold({0, 1});
    trial.Frame();
    GameObject* ball = GameObject::FindWithTag("Player");
    if (!ball || ball->isBeingDestroyed()) continue;
    if (ball != seen) ++balls, seen = ball;
    const Vec3 at = ball->transform().position();
    // The ball is set down near the back of the first slab.
    if (at.z < 4) continue;
    if (const float room = RoomToTheEdge(at); room < closest) closest = room, closestAt = at;
  }
  EXPECT_EQ(GameStateManager::State(), GameState::Finish);
  // Still held past the gate, where steering is off: the ball coasts to the end of the run-out and stays there
  // while the win panel is up (a fall would cost a life, and a new ball would roll through the gate again).
  for (int i = 0; i < 60 * 8; ++i) {
    if (GetParam().stick) finger.Hold({0, 1});
    trial.Frame();
    if (GameObject* ball = GameObject::FindWithTag("Player"); ball && ball != seen) ++balls, seen = ball;
  }
  EXPECT_EQ(GameStateManager::State(), GameState::Finish);
  EXPECT_EQ(balls, 1) << "a ball was lost";
  // Close to the middle all the way: never nearer an edge than 2 on a track 6 wide.
  EXPECT_GT(closest, 2.0f);
  std::printf("%s: closest to an edge %.1f at (%.1f, %.1f, %.1f)\n", GetParam().name, closest, closestAt.x, closestAt.y,
              closestAt.z);
  Log::SetQuiet(false);
}

INSTANTIATE_TEST_SUITE_P(Hands, FirstCorners, ::testing::Values(Hands{"UpKey", false}, Hands{"Joystick", true}),
                         [](const auto& p) { return std::string(p.param.name); });
