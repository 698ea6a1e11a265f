#pragma once
// The shared materials of the game's pieces and the level themes' colours. Materials are made once per process
// and shared by name: changing one recolours every piece that uses it.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/Material.h"

namespace content {

// A level's colours: the track surface, its trim (rails, sleepers; the edges, corners, kerbs, turn arrows and the
// surface's running chevrons take their tones from it), the hazards, and the scenery around the track: its
// ground, its rock, and an accent that may glow.
struct Theme {
  Color track;
  Color trim;
  Color hazard;
  Color land{0.35f, 0.72f, 0.3f, 1};
  Color rock{0.55f, 0.45f, 0.35f, 1};
  Color accent{1, 1, 1, 1};
  Color glow = Color::Black();
};

class Palette {
 public:
  // The shared material of this name ("track", "trim", "hazard", "coin", "spikes", "booster/Shield", ...); an
  // unknown name logs a warning and gives a plain white material of that name.
  static std::shared_ptr<Material> Get(std::string_view name);
  // Recolours the "track", "trim", "hazard" and scenery ("scenery/land", "scenery/rock", "scenery/accent")
  // materials for a level's theme, and works out from them the tones that make the track read at a glance: a
  // surface light enough to stand out over the dark depths under every sky ("track", with faint chevrons
  // running the way the track goes and a line along each side, in a tone a little darker than the surface),
  // a rim clearly darker than it ("edge"), a tinted corner slab ("corner"), kerbs ("kerb") and the arrows
  // before a turn ("chevrons": the surface with the rim's tone in its pattern).
  static void ApplyTheme(const Theme& theme);
  // The colour-blind-safe palette on or off: the hazards in colours told apart without red and green, each
  // with its own pattern (stripes on spiked walls, checks on planks, dots on turnstiles), over any theme.
  static void UseSafeColours(bool on);
  static bool SafeColours();
  // The bright default theme of the first levels.
  static Theme DefaultTheme();
  // The gradient skies, one a world, which a player may also choose: color is the top, secondary the bottom.
  static const std::vector<std::shared_ptr<Material>>& Skies();
};

}  // namespace content
