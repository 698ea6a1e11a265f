#pragma once
// Textures made by code at start-up, found by the name a material gives. A texture is a pattern mask: the
// surface shows the material's colour where the mask is 0 and its secondary colour where it is 1, so a skin's
// colours stay in the material and the pattern in the texture.
//
// Ball skins, painted for the sphere mesh's latitude-longitude mapping:
//   "skin/soccer"      black pentagon patches and seams of a football
//   "skin/red"         a thin band round the equator
//   "skin/basketball"  the eight-panel lines
//   "skin/tennis"      the curved seam
//   "skin/bowling"     three finger holes
//
// Track markings, painted for the plane mesh (u across it along +x, v along it):
//   "decal/chevrons"   three chevrons side by side pointing +x, for a panel kChevronsAspect times as wide as long
//   "decal/warning"    diagonal warning stripes, square on a panel kWarningAspect times as wide as long
//   "pattern/track"    the running surface's top face (u across, v along, one repeat of the material's tile):
//                      a chevron pointing down the track (toward smaller v) and a line along each side
//
// Hazard patterns of the colour-blind-safe palette, painted for one box face (u and v 0 to 1 across it), so a
// hazard is told by its pattern as well as its colour:
//   "pattern/stripes"  diagonal warning stripes (spiked walls)
//   "pattern/checks"   a checkerboard, four by two (planks)
//   "pattern/dots"     a grid of round dots (turnstiles)

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace frontend {

class TextureLibrary {
 public:
  TextureLibrary() = default;
  TextureLibrary(const TextureLibrary&) = delete;
  TextureLibrary& operator=(const TextureLibrary&) = delete;
  ~TextureLibrary();

  // Paints every texture on the CPU; needs no context, so it may run on another thread before Init.
  void Paint();
  // Uploads every texture (painting them first unless Paint did); needs the context current.
  void Init();
  // The texture's GL name, or 0 for an empty or unknown name (a plain colour; an unknown one is logged once).
  unsigned Find(std::string_view name);
  // One of the textures (they share a format and sampling), for drawing before any material asks for one.
  unsigned Any() const { return entries_.front().id; }
  // A mask of 0 everywhere in the same format and sampling as the others: a plain piece drawn through it
  // shows its own colour, exactly as drawn without a texture.
  unsigned Blank() const { return blank_; }

  static constexpr float kChevronsAspect = 3.2f;
  static constexpr float kWarningAspect = 4.0f;

  // The mask value of a named pattern at a point of the unit sphere (for tests and for painting).
  static float SkinMask(std::string_view name, float x, float y, float z);
  // The chevrons' mask at (u, v) of their panel, both 0 to 1.
  static float ChevronsMask(float u, float v);
  // The warning stripes' mask at (u, v) of their panel, both 0 to 1.
  static float WarningMask(float u, float v);
  // The running surface's mask at (u, v) of one repeat, both 0 to 1.
  static float TrackMask(float u, float v);
  // A hazard pattern's mask at (u, v) of a face; 0 for an unknown name.
  static float PatternMask(std::string_view name, float u, float v);

 private:
  struct Entry {
    std::string_view name;
    unsigned id = 0;
    // Painted and not yet uploaded: the full-size mask.
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
  };
  std::array<Entry, 11> entries_{};
  unsigned blank_ = 0;
  std::array<char, 64> lastUnknown_{};
};

}  // namespace frontend
