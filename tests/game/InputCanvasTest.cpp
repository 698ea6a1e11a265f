// The input panel hands its joystick to the settings and opens, invisible, when a level starts.
#include <gtest/gtest.h>

#include "BallScene.h"
#include "core/GameStateManager.h"

using namespace balltest;

namespace {
using InputCanvasTest = BallScene;
}  // namespace

TEST_F(InputCanvasTest, RegistersTheJoystickAndOpensTransparentWhenALevelStarts) {
  InputCanvas* canvas = nullptr;
  GameStateManager* manager = nullptr;
  world->Build([&] {
    MakeSettings();
    manager = &GameObject::Create("GameStateManager").AddComponent<GameStateManager>();
    canvas = &MakeInputCanvas();
    canvas->inputPanel->SetActive(false);
  });
  world->AdvanceFrame(kFrame);
  EXPECT_EQ(GameSettings::Instance->joystickSettings.joystick.Get(), canvas->joystick.Get());
  EXPECT_FALSE(canvas->inputPanel->activeSelf());  // the menu does not open it

  // Opening twice keeps it open; later states never close it.
  for (GameState state : {GameState::Start, GameState::Start, GameState::Fail, GameState::Wait}) {
    SCOPED_TRACE(Name(state));
    manager->ChangeState(state);
    EXPECT_TRUE(canvas->inputPanel->activeSelf());
    for (const Ref<Image>& image : canvas->visual) EXPECT_EQ(image->color, Color::Clear());
  }
}

TEST_F(InputCanvasTest, JoystickStillSteersWhileInvisible) {
  InputCanvas* canvas = nullptr;
  world->Build([&] { MakeSettings(); canvas = &MakeInputCanvas(); });
  world->AdvanceFrame(kFrame);
  canvas->ShowInput(true);
  PushJoystick({0, 1});
  EXPECT_FLOAT_EQ(canvas->joystick->Vertical(), 1);
}
