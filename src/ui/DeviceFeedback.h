#pragma once
// What the device does beside the picture and the sound while a level is played: the screen is kept awake
// from the start of play until the level is won or lost or the game goes back to the menu (the pause menu
// keeps it on: the level is still there to go back to), and a short buzz marks a lost ball, a checkpoint and
// the finish when the player's Vibration setting is on.

#include "core/GameState.h"
#include "platform/Component.h"

class DeviceFeedback : public Component {
 public:
  // Buzz lengths in milliseconds: the loss is felt the longest.
  int lostBallBuzz = 120;
  int checkpointBuzz = 40;
  int finishBuzz = 80;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnState(GameState state);
  void OnHit();
  void OnCheckpoint(bool lifeGiven);
  static void Buzz(int milliseconds);

  bool awake_ = false;
};
