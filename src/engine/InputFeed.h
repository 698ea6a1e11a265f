#pragma once
// Where the app hands raw input to the game: the window's events, or a headless script. The devices' entry
// points are declared with the frontend's view (engine/FrontendView.h); the keys a script presses as they are,
// past the player's bindings, here.

#include "engine/FrontendView.h"
#include "platform/Input.h"

namespace engine::InputFeed {
void KeyDown(KeyCode key);
void KeyUp(KeyCode key);
}  // namespace engine::InputFeed
