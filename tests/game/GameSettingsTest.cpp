// The shared settings records: defaults where the scene sets nothing, and one holder per scene.
#include <gmock/gmock.h>

#include "GameCoreTestSupport.h"
#include "core/GameSettings.h"

using gamecore_test::GameCoreTest;

using GameSettingsTest = GameCoreTest;

// Both components are added within one Build, so the second arrives while the first already holds
// Instance. The log line shows that the copy's whole object is destroyed, which leaves first valid
// for reading the defaults below.
TEST_F(GameSettingsTest, DefaultsAndTheFirstHolderStays) {
  GameSettings* first = nullptr;
  world->Build([&] {
    first = &GameObject::Create("Settings").AddComponent<GameSettings>();
    GameObject::Create("Settings (copy)").AddComponent<GameSettings>();
  });
  EXPECT_TRUE(GameSettings::Instance == first);
  EXPECT_TRUE(Logged("Destroy Settings (copy)"));

  const BallSettings& ball = first->ballSettings;
  EXPECT_FLOAT_EQ(ball.ballMass, 1.0f);
  EXPECT_FLOAT_EQ(ball.ballMoveSpeed, 50.0f);
  EXPECT_FLOAT_EQ(ball.maxAngularVelocity, 20.0f);
  EXPECT_EQ(ball.moveMode, AddType::Force);
  EXPECT_EQ(ball.forceMode, ForceApplication::Impulse);
  EXPECT_TRUE(first->musicSettings.isSound);
  EXPECT_TRUE(first->musicSettings.isMusic);
  EXPECT_FLOAT_EQ(first->cameraSettings.smoothRotate, 3.0f);
}

TEST_F(GameSettingsTest, SettingsWithoutAnAudioSystemAreStillKept) {
  world->Build([] { GameObject::Create("Settings").AddComponent<GameSettings>(); });
  // No AudioSystem exists here. The toggle must still take effect and log its new value, and the
  // whole test may cost exactly one warning.
  GameSettings::Instance->musicSettings.ToggleSound(false);
  EXPECT_TRUE(Logged("Sound False"));
  EXPECT_EQ(Lines(Log::Level::Warning).size(), 1u);
}
