#pragma once
// The six worlds the thirty levels pass through, five levels each: a world gives its levels a name, the track's
// and the scenery's colours, a sky, the shapes around and under the track, and its own key for the music. A
// level file may name its world; one that does not is in the world its number falls in, so a generated track
// with no number of its own picks its look by naming a world.

#include <string_view>

#include "content/Palette.h"

namespace content {

// What stands around and under a world's track (Scenery builds them).
enum class SceneryKind {
  Islands,   // floating grassy islands with rock roots, trees and clouds far below
  Mesas,     // flat-topped red rock towers and stone arches rising out of the haze
  Peaks,     // snowy peaks and leaning ice crystals
  Sweets,    // lollipops, rings and soft round clouds
  Towers,    // dark towers far below with glowing roofs and bands
  Forge,     // basalt columns and cones with glowing craters
};

struct WorldLook {
  const char* name;
  // The track's, the hazards' and the scenery's colours.
  Theme theme;
  // Index into Palette::Skies().
  int sky;
  SceneryKind scenery;
  // The music loop is played at this rate: each world's tune a step higher or lower than the first's.
  float musicPitch;
};

class Worlds {
 public:
  static constexpr int kCount = 6, kLevelsEach = 5;
  // World `number` (1 to kCount); out of range, the nearest world there is.
  static const WorldLook& Get(int number);
  // The world a level number falls in (levels 1-5 world 1, 6-10 world 2...), within 1 and kCount.
  static int OfLevel(int level);
  // Whether `level` opens its world.
  static bool Opens(int level) { return level >= 1 && (level - 1) % kLevelsEach == 0; }
};

}  // namespace content
