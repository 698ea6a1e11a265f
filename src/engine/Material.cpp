/*
 * Blends colours channel by channel, with t clamped so no result overshoots either end, and holds
 * the one shared skybox material, null until set.
 */
#include "platform/Material.h"
#include "platform/Math.h"

Color Color::Lerp(const Color& a, const Color& b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace RenderSettings {
namespace {
std::shared_ptr<Material>& sky() {
  static std::shared_ptr<Material> s;
  return s;
}
}  // namespace
std::shared_ptr<Material> skybox() { return sky(); }
void SetSkybox(std::shared_ptr<Material> s) { sky() = std::move(s); }
}  // namespace RenderSettings
