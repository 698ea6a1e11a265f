#pragma once
// Colours and materials as the game sees them. Materials are shared by reference: changing one changes
// every renderer that uses it. Textures are made by code and named (e.g. "skin/soccer", "sky/dawn").

#include <memory>
#include <string>

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static Color Lerp(const Color& a, const Color& b, float t);
};

struct Material {
  std::string name;
  Color color;
  // Light the surface gives off itself (glows of booster effects).
  Color emission = Color::Black();
  // Second colour: the lower half of a gradient sky, the pattern colour of a textured ball.
  Color secondary = Color::White();
  // Name of a texture made by code; empty for a plain colour.
  std::string texture;
  // The texture repeats along the piece's length (its z) every this many units, so a pattern keeps its size on
  // pieces of any length; 0 stretches it once over the piece.
  float tile = 0;
};

namespace RenderSettings {
// The running scene's sky.
std::shared_ptr<Material> skybox();
void SetSkybox(std::shared_ptr<Material> sky);
}  // namespace RenderSettings
