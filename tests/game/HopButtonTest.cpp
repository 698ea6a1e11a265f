// The HUD's hop button does on a touch screen what Space does on a keyboard: a ball on the ground hops.
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelSceneFixture.h"
#include "level/BallController.h"

namespace {
using levelscene::paths::kHopButton;
using levelscene::paths::kPlayButton;
using levelscene::kFrame;

using HopButtonTest = levelscene::LevelScene;

TEST_F(HopButtonTest, APressLiftsTheBallOffTheTrack) {
  Load(1);
  Press(kPlayButton);
  GameObject* ball = nullptr;
  BallController* control = nullptr;
  for (int i = 0; i < 600 && !(control && control->canInput && control->IsGrounded()); ++i) {
    RunFor(kFrame);
    ball = GameObject::FindWithTag("Player");
    control = ball ? ball->GetComponent<BallController>() : nullptr;
  }
  ASSERT_TRUE(control && control->canInput) << "the ball never took input";
  const float resting = ball->transform().position().y;
  Press(kHopButton);
  float highest = resting;
  for (int i = 0; i < 30; ++i) {
    RunFor(kFrame);
    highest = std::max(highest, ball->transform().position().y);
  }
  EXPECT_GT(highest, resting + 0.3f);
}

}  // namespace
