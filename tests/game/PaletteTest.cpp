// The track's tones, worked out from a level's theme, read at a glance whatever the theme gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/Worlds.h"
#include "content/Palette.h"

namespace {

using content::Palette;
using content::Theme;

// The eye's measure of a colour's brightness on screen (sRGB relative luminance), and of two colours' contrast:
// 1 for equal brightness, 21 for black on white.
float Luminance(const Color& c) {
  auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}
float Contrast(const Color& a, const Color& b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

class PaletteTest : public ::testing::Test {
 protected:
  // The materials are shared by the whole process: leave them as a fresh run has them.
  void TearDown() override { Palette::ApplyTheme(Palette::DefaultTheme()); }
  static Color Of(const char* name) { return Palette::Get(name)->color; }
};

TEST_F(PaletteTest, TrackTonesStandApartUnderEveryTheme) {
  struct Case {
    std::string what;
    Theme theme;
  };
  std::vector<Case> cases = {
      {"the default", Palette::DefaultTheme()},
      // Themes a level file could give that would not read as they are.
      {"black track, black trim", {Color::Black(), Color::Black(), {1, 0, 0, 1}}},
      {"white track, white trim", {Color::White(), Color::White(), {1, 0, 0, 1}}},
      {"trim the colour of the track", {{0.8f, 0.8f, 0.85f, 1}, {0.8f, 0.8f, 0.85f, 1}, {1, 0, 0, 1}}},
      {"dark track, mid trim", {{0.2f, 0.25f, 0.3f, 1}, {0.5f, 0.5f, 0.6f, 1}, {1, 0, 0, 1}}},
  };
  for (int w = 1; w <= content::Worlds::kCount; ++w) cases.push_back({content::Worlds::Get(w).name, content::Worlds::Get(w).theme});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Palette::ApplyTheme(c.theme);
    const Color track = Of("track"), edge = Of("edge"), corner = Of("corner"), kerb = Of("kerb");
    // Light over the dark depths under the track, whatever the sky.
    EXPECT_GE(Contrast(track, Color::Black()), 9.0f);
    EXPECT_LT(Luminance(edge), Luminance(track));
    EXPECT_GE(Contrast(edge, track), 3.0f) << "the rim";
    EXPECT_GE(Contrast(corner, track), 1.5f) << "the corner slab";
    EXPECT_GE(Contrast(kerb, corner), 2.0f) << "the kerb on its pad";
    // The arrows are the rim's tone painted on the surface.
    const auto chevrons = Palette::Get("chevrons");
    EXPECT_EQ(chevrons->color, track);
    EXPECT_EQ(chevrons->secondary, edge);
    EXPECT_EQ(chevrons->texture, "decal/chevrons");
    // The surface's running pattern is a tone between the surface and the rim: seen, yet fainter than the arrows.
    const Color pattern = Palette::Get("track")->secondary;
    EXPECT_GE(Contrast(pattern, track), 1.2f);
    EXPECT_LE(Contrast(pattern, track), 1.5f);
    EXPECT_EQ(Of("trim"), c.theme.trim);
    EXPECT_EQ(Of("hazard"), c.theme.hazard);
  }
}

// A theme that reads as it is keeps its colours: a pale surface stays, a dark enough trim is the rim itself.
TEST_F(PaletteTest, ThemeThatReadsKeepsItsColours) {
  const Theme theme{{0.9f, 0.92f, 0.96f, 1}, {0.16f, 0.23f, 0.47f, 1}, {1, 0.4f, 0.1f, 1}};
  Palette::ApplyTheme(theme);
  EXPECT_EQ(Of("track"), theme.track);
  EXPECT_EQ(Of("edge"), theme.trim);
}

}  // namespace
