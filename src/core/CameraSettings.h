#pragma once
// The chase camera's offsets (world units, relative to the ball) and smoothing.

#include "platform/Math.h"

struct CameraSettings {
  // When the camera starts and in its Wait state.
  Vec3 startOffset{0, 0, 0};
  // While the player chooses a ball skin.
  Vec3 ballSelectOffset{0, 0, 0};
  // While the player chooses a background.
  Vec3 backSelectOffset{0, 0, 0};
  // While following, turned by lookAngle about the vertical axis.
  Vec3 cameraOffset{0, 0, 0};
  // From the ball to the point the camera looks at.
  Vec3 lookOffset{0, 0, 0};
  // Degrees about the vertical axis.
  float lookAngle = 0.0f;
  float smoothFollow = 1.0f;
  float smoothRotate = 3.0f;
};
