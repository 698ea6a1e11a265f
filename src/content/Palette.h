#pragma once
// The shared materials of the game's pieces and the level themes' colours. Materials are made once per process
// and shared by name: changing one recolours every piece that uses it.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/Material.h"

namespace content {

// A level's colours: the track surface, its trim (rails, sleepers; the edges, corners, kerbs and turn arrows take
// their tones from it) and the hazards.
struct Theme {
  Color track;
  Color trim;
  Color hazard;
};

class Palette {
 public:
  // The shared material of this name ("track", "trim", "hazard", "coin", "spikes", "booster/Shield", ...); an
  // unknown name logs a warning and gives a plain white material of that name.
  static std::shared_ptr<Material> Get(std::string_view name);
  // Recolours the "track", "trim" and "hazard" materials for a level's theme, and works out from them the
  // tones that make the track read at a glance: a surface light enough to stand out over the dark depths
  // under every sky ("track"), a rim clearly darker than it ("edge"), a tinted corner slab ("corner"), kerbs
  // ("kerb") and the arrows before a turn ("chevrons": the surface with the rim's tone in its pattern).
  static void ApplyTheme(const Theme& theme);
  // The colour-blind-safe palette on or off: the hazards in colours told apart without red and green, each
  // with its own pattern (stripes on spiked walls, checks on planks, dots on turnstiles), over any theme.
  static void UseSafeColours(bool on);
  static bool SafeColours();
  // The bright default theme of the first levels.
  static Theme DefaultTheme();
  // The gradient skies a player can choose: color is the top, secondary the bottom. At least four.
  static const std::vector<std::shared_ptr<Material>>& Skies();
};

}  // namespace content
