#include "content/Worlds.h"

#include <algorithm>

namespace content {
namespace {

// Each world's colours sit apart in hue from its neighbours': the track pale, its trim saturated, the scenery
// in the sky's family but deeper, so the light track is what stands out. The hazards stay a warm red that no
// trim comes near (a hot pink in the ember world, whose trim is orange).
constexpr WorldLook kWorlds[Worlds::kCount] = {
    {"Cloud Meadows",
     {.track = {0.97f, 0.95f, 0.85f, 1}, .trim = {0.24f, 0.6f, 0.2f, 1}, .hazard = {0.88f, 0.32f, 0.23f, 1},
      .land = {0.36f, 0.74f, 0.3f, 1}, .rock = {0.55f, 0.42f, 0.32f, 1}, .accent = {0.97f, 0.98f, 1.0f, 1}},
     0, SceneryKind::Islands, 1.0f},
    {"Sunset Canyon",
     {.track = {0.97f, 0.89f, 0.76f, 1}, .trim = {0.82f, 0.36f, 0.14f, 1}, .hazard = {0.86f, 0.13f, 0.3f, 1},
      .land = {0.86f, 0.55f, 0.32f, 1}, .rock = {0.62f, 0.27f, 0.22f, 1}, .accent = {1.0f, 0.82f, 0.35f, 1},
      .glow = {0.3f, 0.2f, 0.05f, 1}},
     1, SceneryKind::Mesas, 0.89f},
    {"Crystal Peaks",
     {.track = {0.9f, 0.97f, 1.0f, 1}, .trim = {0.05f, 0.55f, 0.66f, 1}, .hazard = {0.9f, 0.3f, 0.22f, 1},
      .land = {0.93f, 0.97f, 1.0f, 1}, .rock = {0.38f, 0.52f, 0.68f, 1}, .accent = {0.45f, 0.9f, 1.0f, 1},
      .glow = {0.1f, 0.3f, 0.35f, 1}},
     2, SceneryKind::Peaks, 1.12f},
    {"Candy Clouds",
     {.track = {1.0f, 0.92f, 0.96f, 1}, .trim = {0.58f, 0.28f, 0.82f, 1}, .hazard = {0.9f, 0.25f, 0.15f, 1},
      .land = {1.0f, 0.74f, 0.86f, 1}, .rock = {0.98f, 0.95f, 0.92f, 1}, .accent = {0.35f, 0.85f, 0.78f, 1}},
     3, SceneryKind::Sweets, 1.19f},
    {"Neon Night",
     {.track = {0.8f, 0.84f, 0.96f, 1}, .trim = {0.1f, 0.75f, 0.95f, 1}, .hazard = {1.0f, 0.28f, 0.3f, 1},
      .land = {0.1f, 0.1f, 0.2f, 1}, .rock = {0.2f, 0.17f, 0.34f, 1}, .accent = {1.0f, 0.3f, 0.8f, 1},
      .glow = {0.7f, 0.15f, 0.5f, 1}},
     4, SceneryKind::Towers, 0.94f},
    {"Ember Forge",
     {.track = {0.86f, 0.83f, 0.8f, 1}, .trim = {0.92f, 0.42f, 0.08f, 1}, .hazard = {1.0f, 0.2f, 0.5f, 1},
      .land = {0.17f, 0.14f, 0.14f, 1}, .rock = {0.3f, 0.21f, 0.19f, 1}, .accent = {1.0f, 0.5f, 0.1f, 1},
      .glow = {0.9f, 0.35f, 0.05f, 1}},
     5, SceneryKind::Forge, 0.84f},
};

}  // namespace

const WorldLook& Worlds::Get(int number) { return kWorlds[std::clamp(number, 1, kCount) - 1]; }

int Worlds::OfLevel(int level) { return std::clamp((level - 1) / kLevelsEach + 1, 1, kCount); }

}  // namespace content
