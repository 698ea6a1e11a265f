// The platform's class-wide clock, answered by the running World.
#include "platform/Time.h"

#include "engine/World.h"

using engine::World;

namespace Time {
// Needs a World in scope on this thread, since InScope() aborts the process without one.
float time() { return static_cast<float>(World::InScope().time()); }
float deltaTime() { return World::InScope().deltaTime(); }
// A constant of the class: the time scale does not alter it, and it works with no World in scope.
float fixedDeltaTime() { return World::kFixedStep; }
float unscaledTime() { return static_cast<float>(World::InScope().unscaledTime()); }
float unscaledDeltaTime() { return World::InScope().unscaledDeltaTime(); }
float timeScale() { return World::InScope().timeScale(); }
void SetTimeScale(float scale) { World::InScope().SetTimeScale(scale); }
uint64_t frameCount() { return World::InScope().frameCount(); }
}  // namespace Time
