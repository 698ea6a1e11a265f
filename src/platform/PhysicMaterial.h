#pragma once
// A surface material shared by reference between colliders. Its fields are read at every contact a physics
// step makes, so a change (the tuning page's friction slider) acts at once on every collider using it.
// Touching surfaces combine their values by averaging.

#include <string>

struct PhysicMaterial {
  std::string name;
  // Bullet has a single friction coefficient; this is the one it uses, sliding or not.
  float dynamicFriction = 0.6f;
  // Kept with the material's data; the solver's one coefficient is dynamicFriction.
  float staticFriction = 0.6f;
  // 0 stops dead, 1 bounces back at full speed.
  float bounciness = 0.0f;
};
