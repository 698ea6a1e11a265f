#pragma once
// One row per booster, keyed by its pick type: everything the game shows or stores about it. The pick-up on the
// track, its tally in the save, its colour in bursts and on the ball, its name in level files and where else it
// appears are all read from here; only what it does to the ball lives elsewhere (BoosterEffects). Rows are in
// pick-type order; a new booster is a new pick type (appended, never renumbered) and a row.

#include <cstdint>
#include <span>

#include "platform/Math.h"
#include "platform/MeshRenderer.h"
#include "profile/Resource.h"

// Where a booster appears besides the track.
enum BoosterShown : uint8_t {
  kOnTrackOnly = 0,
  kInHud = 1 << 0,    // a HUD button spends the charges the player owns
  kInShop = 1 << 1,   // sold in packs for coins
  kInChest = 1 << 2,  // one of the chest's prizes
};

struct BoosterKind {
  PickType type;
  // Its name in logs, materials and the save ("Magnet"), in level files ("magnet"), and the store key of its
  // pick-up tally.
  const char* name;
  const char* fileName;
  const char* storeKey;
  // The pick-up's mesh, its colour and glow; the ball's see-through shell while it runs takes the colour at
  // `shellAlpha`, glowing `shellGlow`.
  MeshKind mesh;
  Color colour;
  Color glow;
  float shellAlpha;
  Color shellGlow;
  // The UI's icon for it, where one is shown.
  const char* icon;
  // How long a pick-up of it runs, in seconds.
  float seconds;
  // Laid out again for every new ball: a respawn replaces the ball it changed.
  bool comesBack;
  uint8_t shownIn;
};

// Every booster, in pick-type order.
std::span<const BoosterKind> BoosterKinds();
// The row of `type`; none for pick types that are no booster (coins, lives, levels).
const BoosterKind* FindBooster(PickType type);
