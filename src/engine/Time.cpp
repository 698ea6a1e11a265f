// The platform's class-wide clock, answered by the running World.
#include "platform/Time.h"

#include "engine/World.h"

using engine::World;

namespace Time {
// Narrowing to float costs precision in long runs: past 16384 seconds, neighbouring values lie
// about 0.002 s apart.
float time() { return static_cast<float>(World::Current().time()); }
float deltaTime() { return World::Current().deltaTime(); }
// Comes from a class constant, so it needs no current World.
float fixedDeltaTime() { return World::kFixedStep; }
float unscaledTime() { return static_cast<float>(World::Current().unscaledTime()); }
float unscaledDeltaTime() { return World::Current().unscaledDeltaTime(); }
float timeScale() { return World::Current().timeScale(); }
void SetTimeScale(float scale) { World::Current().SetTimeScale(scale); }
uint64_t frameCount() { return World::Current().frameCount(); }
}  // namespace Time
