#pragma once
// The scene's shared tuning. Components hold a reference to the section they need and read it live, so a
// change on a tuning page or the sound panel acts at once. Not saved, apart from the sound settings.

#include "core/BallSettings.h"
#include "core/CameraSettings.h"
#include "core/JoystickSettings.h"
#include "core/MusicSettings.h"
#include "core/Singleton.h"
#include "core/VisualSettings.h"

class GameSettings : public Singleton<GameSettings> {
 public:
  VisualSettings visualSettings;
  MusicSettings musicSettings;
  JoystickSettings joystickSettings;
  BallSettings ballSettings;
  CameraSettings cameraSettings;

  // Registers, then takes the player's stored sound settings over the scene's.
  void Awake() override;
};
