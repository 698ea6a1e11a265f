#pragma once
// The player's looks options put on the scene: the colour-blind-safe palette on the shared materials and the
// larger text on every canvas. Applied as each level's scene is built and again whenever the player changes
// either option.

namespace content {

// Paints the current scene with the stored options.
void ApplyPlayerLooks();
// Applies them now and after every later change of either option; calling it again only applies them again.
void FollowPlayerLooks();

}  // namespace content
