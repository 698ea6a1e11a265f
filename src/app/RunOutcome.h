#pragma once
// Where a level run stands at the end of a frame, read the same way by the recorder and by a replay, so the
// two can be compared exactly: won or lost once the state says so, the level's time, its coins and the ball.

#include "app/ReplayFile.h"

class GameObject;

namespace app {

// The run as it stands now; `frames` is how many frames it has had, `ball` the live ball (none between balls).
RunEnd ObserveRun(uint32_t frames, const GameObject* ball);

}  // namespace app
