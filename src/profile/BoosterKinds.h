#pragma once
// One row per booster, keyed by its pick type: everything the game shows or stores about it. The pick-up on the
// track, its tally in the save, its colour in bursts and on the ball, its name in level files, and for a booster
// the player owns charges of, its HUD button, control, shop packs and chest prize, are all read from here; only
// what it does to the ball lives elsewhere (BoosterEffects). Rows are in pick-type order; a new booster is a new
// pick type (appended, never renumbered) and a row.

#include <cstdint>
#include <span>

#include "platform/Math.h"
#include "platform/MeshRenderer.h"
#include "profile/ControlBindings.h"
#include "profile/Resource.h"

// The lower corner of the HUD a booster's button stands in (mirrored for a left-handed player).
enum class HudSide : uint8_t { Left, Right };

// Charges sold together in the shop for coins.
struct ShopPack {
  int amount;
  int cost;
};

// The booster as one of the chest's prizes: `weight` of the chest's 99 draws give it, `amount` charges, or
// `bigAmount` for an item roll (1..200) of `bigFrom` or more. A weight of 0 keeps it out of the chest.
struct ChestPrize {
  int weight;
  int amount;
  int bigAmount;
  int bigFrom;
};

// What a booster the player keeps charges of adds to its row: the charges are a Resource of their own, spent
// by a HUD button or its control, bought in the shop's packs (none keeps it out of the shop) and won from the
// chest.
struct OwnedBooster {
  Resource resource;
  // The store key of the charges owned ("shields"), and how many a new player starts with.
  const char* stashKey;
  int startCount;
  // The control that spends a charge: its action, the key the game reads it on, the defaults a player can
  // rebind, and the beginning of its bindings' store keys ("bind_shield").
  ControlAction action;
  KeyCode gameKey;
  ControlBinding keys;
  const char* bindKey;
  // The HUD button: its corner and its colour.
  HudSide side;
  Color buttonColour;
  std::span<const ShopPack> packs;
  ChestPrize chest;
};

struct BoosterKind {
  PickType type;
  // Its name in logs, materials, the save and the UI ("Magnet"), in level files ("magnet"), and the store key of
  // its pick-up tally.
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
  // The UI's icon for it: its HUD button, shop card and chest prize.
  const char* icon;
  // How long a pick-up of it runs, in seconds.
  float seconds;
  // Laid out again for every new ball: a respawn replaces the ball it changed.
  bool comesBack;
  // None for a booster met on the track only.
  const OwnedBooster* owned;
};

// Every booster, in pick-type order.
std::span<const BoosterKind> BoosterKinds();
// The boosters the player owns charges of, in the order of their resources: the HUD's buttons, the shop's
// packs, the chest's draw and the controls list them in this order.
std::span<const BoosterKind* const> OwnedBoosters();
// The row of `type`; none for pick types that are no booster (coins, lives, levels).
const BoosterKind* FindBooster(PickType type);
// The row whose charges `resource` counts; none for coins and lives.
const BoosterKind* FindBooster(Resource resource);
