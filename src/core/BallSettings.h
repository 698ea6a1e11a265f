#pragma once
// The ball's physics. Read live by the ball, except the mass, which a ball takes once when it starts.

#include <memory>

#include "core/AddType.h"
#include "core/ForceApplication.h"
#include "platform/PhysicMaterial.h"

struct BallSettings {
  float ballMass = 1.0f;
  // Steering strength.
  float ballMoveSpeed = 50.0f;
  float maxAngularVelocity = 20.0f;
  AddType moveMode = AddType::Force;
  ForceApplication forceMode = ForceApplication::Impulse;
  std::shared_ptr<PhysicMaterial> ballMat;
  // Grip across the view, per second: while the ball rolls on the ground and the player does not steer that
  // way, its sideways speed (seen from the chase camera) fades at this rate, so the ball runs where the
  // camera looks and follows it round a bend. 0 leaves the ball to its momentum.
  float sideGrip = 0.0f;
};
