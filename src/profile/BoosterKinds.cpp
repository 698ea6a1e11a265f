/*
 * Holds the booster table as constants and answers lookups in it. At compile time the rows with
 * charges of their own are gathered into a second list of pointers, sorted by resource, and the
 * build fails if two of them share a resource or an action. The spans and row pointers handed out
 * refer to these static tables, so they stay valid for the whole run and callers never free them.
 */
#include "profile/BoosterKinds.h"

#include <algorithm>
#include <array>

namespace {

constexpr ShopPack kPacks[] = {{1, 100}, {5, 400}};

// In the chest, 10 draws of the 99 give magnets: one charge, or three on an item roll from 181 to
// 200, which is 20 rolls in 200.
constexpr OwnedBooster kOwnedMagnet{Resource::Magnet, "magnets", 5, ControlAction::Magnet, KeyCode::Alpha2,
                                    {KeyCode::Alpha2, KeyCode::None, PadButton::North}, "bind_magnet",
                                    HudSide::Right, {0.93f, 0.27f, 0.3f, 1}, kPacks, {10, 1, 3, 181}};
constexpr OwnedBooster kOwnedShield{Resource::Shield, "shields", 0, ControlAction::Shield, KeyCode::Alpha1,
                                    {KeyCode::Alpha1, KeyCode::None, PadButton::West}, "bind_shield",
                                    HudSide::Left, {0.2f, 0.6f, 1.0f, 1}, kPacks, {9, 1, 3, 191}};

constexpr std::array<BoosterKind, 4> kBoosters{{
    {PickType::Increase, "Increase", "increase", "pick_big", MeshKind::RoundedBox, {1.0f, 0.45f, 0.1f, 1},
     {0.4f, 0.15f, 0.0f, 1}, 0.35f, {0.6f, 0.3f, 0.0f, 1}, "arrow_up", 15, true, nullptr},
    {PickType::Decrease, "Decrease", "decrease", "pick_small", MeshKind::Cylinder, {0.65f, 0.35f, 1.0f, 1},
     {0.25f, 0.1f, 0.4f, 1}, 0.35f, {0.4f, 0.2f, 0.6f, 1}, "arrow_down", 15, true, nullptr},
    {PickType::Magnet, "Magnet", "magnet", "pick_magnet", MeshKind::Torus, {1.0f, 0.2f, 0.2f, 1},
     {0.4f, 0.05f, 0.05f, 1}, 0.3f, {0.6f, 0.1f, 0.1f, 1}, "magnet", 15, false, &kOwnedMagnet},
    {PickType::Shield, "Shield", "shield", "pick_shield", MeshKind::Sphere, {0.2f, 0.85f, 1.0f, 1},
     {0.05f, 0.3f, 0.4f, 1}, 0.35f, {0.1f, 0.5f, 0.7f, 1}, "shield", 15, false, &kOwnedShield},
}};

// Counted from the table itself, so the list below has exactly one place per owned row and no null
// entry is left for callers that follow `owned` unchecked.
constexpr size_t kOwnedCount =
    static_cast<size_t>(std::count_if(kBoosters.begin(), kBoosters.end(),
                                      [](const BoosterKind& b) { return b.owned != nullptr; }));

constexpr std::array<const BoosterKind*, kOwnedCount> kOwned = [] {
  std::array<const BoosterKind*, kOwnedCount> owned{};
  size_t n = 0;
  for (const BoosterKind& b : kBoosters)
    if (b.owned) owned[n++] = &b;
  // The browser's C++ library has no ranges algorithms yet.
  std::sort(owned.begin(), owned.end(), [](const BoosterKind* a, const BoosterKind* b) {
    return static_cast<int>(a->owned->resource) < static_cast<int>(b->owned->resource);
  });
  return owned;
}();

// Two boosters on one resource or one control would spend each other's charges.
constexpr bool OwnedAreDistinct() {
  // The list is sorted by resource, so equal resources would stand side by side and comparing
  // neighbours is enough.
  for (size_t i = 1; i < kOwned.size(); ++i)
    if (kOwned[i]->owned->resource == kOwned[i - 1]->owned->resource) return false;
  // Actions need not follow the resource order, so here every pair is compared.
  for (const BoosterKind* a : kOwned)
    for (const BoosterKind* b : kOwned)
      if (a != b && a->owned->action == b->owned->action) return false;
  return true;
}
static_assert(OwnedAreDistinct());

}  // namespace

std::span<const BoosterKind> BoosterKinds() { return kBoosters; }

std::span<const BoosterKind* const> OwnedBoosters() { return kOwned; }

const BoosterKind* FindBooster(PickType type) {
  for (const BoosterKind& b : kBoosters)
    if (b.type == type) return &b;
  return nullptr;
}

const BoosterKind* FindBooster(Resource resource) {
  // Searching the owned list lets the loop read `owned` without a null test.
  for (const BoosterKind* b : kOwned)
    if (b->owned->resource == resource) return b;
  return nullptr;
}
