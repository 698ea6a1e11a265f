/*
 * Holds the boosters in one constant table, read whole as a span or searched by type. The table
 * lasts as long as the program, so the span and row pointers stay valid.
 */
#include "profile/BoosterKinds.h"

#include <array>

namespace {

constexpr uint8_t kOwned = kInHud | kInShop | kInChest;

// The 4 must match the rows: a fifth row would not compile, while a missing one would leave a
// default-filled entry.
constexpr std::array<BoosterKind, 4> kBoosters{{
    {PickType::Increase, "Increase", "increase", "pick_big", MeshKind::RoundedBox, {1.0f, 0.45f, 0.1f, 1},
     {0.4f, 0.15f, 0.0f, 1}, 0.35f, {0.6f, 0.3f, 0.0f, 1}, "arrow_up", 15, true, kOnTrackOnly},
    {PickType::Decrease, "Decrease", "decrease", "pick_small", MeshKind::Cylinder, {0.65f, 0.35f, 1.0f, 1},
     {0.25f, 0.1f, 0.4f, 1}, 0.35f, {0.4f, 0.2f, 0.6f, 1}, "arrow_down", 15, true, kOnTrackOnly},
    {PickType::Magnet, "Magnet", "magnet", "pick_magnet", MeshKind::Torus, {1.0f, 0.2f, 0.2f, 1},
     {0.4f, 0.05f, 0.05f, 1}, 0.3f, {0.6f, 0.1f, 0.1f, 1}, "magnet", 15, false, kOwned},
    {PickType::Shield, "Shield", "shield", "pick_shield", MeshKind::Sphere, {0.2f, 0.85f, 1.0f, 1},
     {0.05f, 0.3f, 0.4f, 1}, 0.35f, {0.1f, 0.5f, 0.7f, 1}, "shield", 15, false, kOwned},
}};

}  // namespace

std::span<const BoosterKind> BoosterKinds() { return kBoosters; }

// A type without a row gives null, so the result needs a check before use.
const BoosterKind* FindBooster(PickType type) {
  for (const BoosterKind& b : kBoosters)
    if (b.type == type) return &b;
  return nullptr;
}
