#pragma once
// The shapes that give a world its place: far shapes on the skyline and smaller ones floating in the depths
// under and around the track. They only show (no collider, no shadow, nothing that moves), are laid once when
// the level is built, and keep clear of the track so it still stands out over the dark depths. Their places
// come from a generator of their own seeded by `seed` (the level's number), never from the game's random
// stream, so the same level always looks the same and the game plays the same with them or without.

#include <vector>

#include "content/TrackPath.h"
#include "content/Worlds.h"
#include "platform/GameObject.h"

namespace content {

// Builds the world's scenery around the track whose centre line is `line` into the current scene, under a
// "Scenery" root, and returns that root.
GameObject& BuildScenery(const WorldLook& world, const std::vector<TrackPoint>& line, unsigned seed);

}  // namespace content
