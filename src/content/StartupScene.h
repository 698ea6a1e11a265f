#pragma once

namespace content {
// The persistent root with the player record's keeper, and the start-up component that opens the analytics
// service and moves on to the level the player reached. The start-up component sits on its own object so that
// coming back to this scene ("MainMenu") starts it afresh while the root stays.
void BuildStartupScene();
}  // namespace content
