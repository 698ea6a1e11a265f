#pragma once
// The game's prefabs: every piece a level scene is made of, as templates built once and shared.
//
// Placement: a piece runs along its local +z axis; its origin is the centre of the surface the ball rolls on
// (for a platform, the middle of its top face), so a level builder places every piece by where the ball rolls.
// Pick-ups (coin, boosters, life) and the prop are centred on their origin instead: place them at ball height,
// kBallRadius above the surface. Sizes are in units; a template made for one size is kept and handed out
// again for the same size. A track piece's own prefab (the hazards here) is made in its file under
// content/pieces/, beside the function that lays it; it is declared here only where more than its piece
// places it.

#include <memory>

#include "level/ChangeViewTrigger.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/PhysicMaterial.h"
#include "profile/Resource.h"

namespace content::prefabs {

// Radius of the ball's sphere at scale 1.
inline constexpr float kBallRadius = 0.5f;
// The ball's spin limit in radians per second: times the radius, the top speed of a rolling ball.
inline constexpr float kBallMaxSpin = 18.0f;
// Depth of the track's floor slabs.
inline constexpr float kSlabThickness = 0.5f;
// How much further than the track a corner pad reaches on the outside of a turn (its kerb included).
inline constexpr float kCornerPadMargin = 1.5f;
// Width over length of the chevrons' panel, as their texture is painted.
inline constexpr float kChevronsAspect = 3.2f;
// Width over length of the warning stripes' panel, as their texture is painted.
inline constexpr float kWarningAspect = 4.0f;

// The ball's surface; the ball tuning holds the same one, so its friction slider acts on every ball.
std::shared_ptr<PhysicMaterial> BallMaterial();
// The kerbs' surface: slippery, so a spinning ball that meets one glides along it instead of climbing it.
std::shared_ptr<PhysicMaterial> KerbMaterial();

// The player's ball: collider (tag "Player"), body, controller, health, booster effects with the magnet sphere,
// the five skins, the rolling sound and the booster glow.
const Template& Ball();
// The see-through ball that rolls the level's best run: no collider, no body, no shadow.
const Template& Ghost();
// A spinning coin, picked up by the ball or pulled in by the magnet.
const Template& Coin();
// A booster pick-up of type Increase, Decrease, Magnet or Shield (tag "Booster"); any other type logs an error
// and gives the Shield pick-up.
const Template& Booster(PickType type);
// A pick-up that grants one life.
const Template& LifePickUp();
// A spiked wall `width` wide standing across the track; a moving one shuttles `travel` units sideways (from
// where it is placed to the right and back) at `speed` units per second.
const Template& SpikeWall(bool moving, float width = 6, float travel = 4, float speed = 2);
// A wooden barricade of planks across a track `width` wide: it kills an unshielded ball, and its planks fall
// apart under a shielded one, which rolls on through.
const Template& Plank(float width = 6);
// A turnstile whose bars block a track `width` wide until a grown or shielded ball swings them open.
const Template& Turnstile(float width = 6);
// A jumper strip of `size` (x width, y thickness, z length) that multiplies the ball's push while touched.
const Template& JumperTrack(Vec3 size = {4, 0.2f, 6});
// Two rails `length` long, `gauge` apart, tagged "Rails"; the ball rides between them.
const Template& Rails(float length, float gauge = 0.5f);
// A floor slab of `size` (x width, y thickness, z length) tagged "Platform", top face at the origin, with a
// darker rim along both sides.
const Template& Platform(Vec3 size);
// The square corner of a turn on a track `width` wide, in the corner's own colour (tag "Platform"), rimmed on
// its two outer sides; the ball comes in along +z and the track goes on to the right (`right`) or the left.
// With `kerbs` the slab is a pad reaching kCornerPadMargin further on the outside, ringed there by a kerb
// (tag "Kerb", kerb surface) that catches a ball running wide; at the exit the kerb slants back to the track's
// edge, so a ball sliding along it is led back onto the track.
const Template& Corner(float width, bool right, bool kerbs);
// A panel of chevrons pointing +x, `width` across and width / kChevronsAspect long, painted just above the
// surface it is placed on; it only shows.
const Template& Chevrons(float width);
// A panel of warning stripes in the hazards' colour, `width` across and width / kWarningAspect long, painted
// just above the surface where the floor ends ahead (a gap, rails); it only shows.
const Template& EdgeWarning(float width);
// A checkpoint gate across a track `width` wide, with its spawn point, flash and taken look. The builder sets
// the CheckPoint's spawnAngle to the track's heading there (degrees about the vertical axis).
const Template& CheckPoint(float width = 6);
// The finish gate across a track `width` wide (tag "Finish").
const Template& Finish(float width = 6);
// A kerb across a track `width` wide, its face toward -z at the origin: the end of the run-out, where a ball
// that coasts on past the finish (steering is off there) is stopped instead of falling and costing a life.
const Template& Backstop(float width);
// A volume across a track `width` wide that turns the chase camera's look at a bend.
const Template& ViewTrigger(ViewType type, float width = 6);
// A loose crate that the ball can knock off the track.
const Template& PhysProp();

}  // namespace content::prefabs
