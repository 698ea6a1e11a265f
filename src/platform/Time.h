#pragma once
// The game clock. Game time is scaled seconds since the application started (not since the scene loaded);
// a time scale of 0 stops it, the physics steps and every wait in game seconds.

#include <cstdint>

namespace Time {
float time();
float deltaTime();
// Inside FixedUpdate and physics callbacks: the physics step (0.02 s).
float fixedDeltaTime();
float unscaledTime();
float unscaledDeltaTime();
float timeScale();
void SetTimeScale(float scale);
uint64_t frameCount();
}  // namespace Time
