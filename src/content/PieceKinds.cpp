#include "content/PieceKinds.h"

#include <cstddef>
#include <iterator>

namespace content {
namespace {

using Hazard = TrackHazard::Kind;

// Only a shielded ball breaks through the boards; a turnstile opens for a grown ball as well.
constexpr PickType kShield[] = {PickType::Shield};
constexpr PickType kShieldOrIncrease[] = {PickType::Shield, PickType::Increase};

// The finish is long because the ball coasts on once steering stops at the gate, and a fall there costs a life.
constexpr PieceKindInfo kKinds[] = {
    {PieceKind::Straight, "straight", 10, 1, 60, false, {}, {}},
    {PieceKind::RampUp, "ramp_up", 10, 2, 40, false, {}, {}},
    {PieceKind::RampDown, "ramp_down", 10, 2, 40, false, {}, {}},
    {PieceKind::TurnLeft, "turn_left", 0, 0, 0, false, {}, {}},
    {PieceKind::TurnRight, "turn_right", 0, 0, 0, false, {}, {}},
    {PieceKind::Rails, "rails", 12, 2, 40, true, {}, Hazard::Rails},
    {PieceKind::Gap, "gap", 2, 0.5f, 3, true, {}, {}},
    {PieceKind::Narrow, "narrow", 8, 1, 30, false, {}, {}},
    {PieceKind::SpikeWall, "spike_wall", 6, 2, 20, true, {}, Hazard::Wall},
    {PieceKind::Plank, "plank", 6, 2, 12, true, kShield, Hazard::Plank},
    {PieceKind::Turnstile, "turnstile", 4, 2, 12, true, kShieldOrIncrease, Hazard::Turnstile},
    {PieceKind::Jumper, "jumper", 6, 2, 20, true, {}, Hazard::Jumper},
    {PieceKind::Coins, "coins", 8, 1, 40, false, {}, {}},
    {PieceKind::Booster, "booster", 4, 2, 20, false, {}, {}},
    {PieceKind::Life, "life", 4, 2, 20, false, {}, {}},
    {PieceKind::Checkpoint, "checkpoint", 4, 2, 20, false, {}, {}},
    {PieceKind::Finish, "finish", 18, 8, 30, false, {}, {}},
};

constexpr bool InKindOrder() {
  for (std::size_t i = 0; i < std::size(kKinds); ++i)
    if (kKinds[i].kind != static_cast<PieceKind>(i)) return false;
  return true;
}
static_assert(std::size(kKinds) == kPieceKindCount && InKindOrder(),
              "one row per piece kind, in the order of PieceKind");

}  // namespace

std::span<const PieceKindInfo> PieceKinds() { return kKinds; }

const PieceKindInfo& PieceInfo(PieceKind kind) {
  for (const PieceKindInfo& k : kKinds)
    if (k.kind == kind) return k;
  return kKinds[0];
}

const char* PieceKindName(PieceKind kind) { return PieceInfo(kind).name; }

}  // namespace content
