#include "content/Palette.h"

#include <cmath>
#include <map>
#include <string>

#include "platform/Log.h"
#include "profile/BoosterKinds.h"

namespace content {
namespace {

struct Entry {
  const char* name;
  Color color;
  Color emission;
  Color secondary;
  const char* texture;
};

constexpr Color kNoGlow = Color::Black();
constexpr Color kWhite = Color::White();
constexpr Color kSteel{0.78f, 0.8f, 0.86f, 1};
// Share of the hazard colour in the spikes' steel.
constexpr float kSpikeTint = 0.7f;
constexpr Theme kDefault{{0.92f, 0.94f, 1.0f, 1}, {1.0f, 0.55f, 0.1f, 1}, {0.95f, 0.15f, 0.25f, 1}};

// Bright, saturated arcade colours: the track stays light so the hazards and pick-ups read at a glance. The
// track's own tones (surface, edge, corner, kerb, chevrons) are worked out from the theme in Paint.
constexpr Entry kEntries[] = {
    {"track", kDefault.track, kNoGlow, kWhite, "pattern/track"},
    {"trim", kDefault.trim, kNoGlow, kWhite, ""},
    {"edge", kWhite, kNoGlow, kWhite, ""},
    {"corner", kWhite, kNoGlow, kWhite, ""},
    {"kerb", kWhite, kNoGlow, kWhite, ""},
    {"chevrons", kWhite, kNoGlow, kWhite, "decal/chevrons"},
    {"rails/bed", {0.3f, 0.32f, 0.4f, 1}, kNoGlow, kWhite, ""},
    // A gap: a dark void with a bright far lip; warning stripes in the hazards' colour where the floor ends.
    {"gap/void", {0.03f, 0.03f, 0.06f, 1}, kNoGlow, kWhite, ""},
    {"gap/lip", {1.0f, 0.88f, 0.3f, 1}, {0.3f, 0.24f, 0.05f, 1}, kWhite, ""},
    {"warning", kDefault.hazard, kNoGlow, {0.08f, 0.08f, 0.1f, 1}, "decal/warning"},
    {"coin", {1.0f, 0.82f, 0.1f, 1}, {0.35f, 0.25f, 0.0f, 1}, kWhite, ""},
    {"coin/flash", {1.0f, 0.95f, 0.5f, 0.6f}, {0.8f, 0.7f, 0.2f, 1}, kWhite, ""},
    {"spikes", kSteel, kNoGlow, kWhite, ""},
    {"hazard", kDefault.hazard, {0.2f, 0.0f, 0.02f, 1}, kWhite, ""},
    {"plank", {0.75f, 0.48f, 0.22f, 1}, kNoGlow, kWhite, ""},
    {"turnstile", {0.95f, 0.2f, 0.55f, 1}, kNoGlow, kWhite, ""},
    {"jumper", {0.2f, 0.95f, 0.45f, 1}, {0.05f, 0.35f, 0.1f, 1}, kWhite, ""},
    // The jumper's arrows: its own colour with the chevrons in white.
    {"jumper/arrows", {0.2f, 0.95f, 0.45f, 1}, {0.05f, 0.35f, 0.1f, 1}, {1.0f, 1.0f, 1.0f, 1}, "decal/chevrons"},
    {"checkpoint", {0.2f, 0.6f, 1.0f, 1}, kNoGlow, kWhite, ""},
    {"checkpoint/lit", {0.3f, 1.0f, 0.4f, 1}, {0.1f, 0.5f, 0.15f, 1}, kWhite, ""},
    {"checkpoint/flash", {0.6f, 1.0f, 0.6f, 0.5f}, {0.3f, 0.8f, 0.3f, 1}, kWhite, ""},
    {"finish", {1.0f, 1.0f, 1.0f, 1}, kNoGlow, kWhite, ""},
    {"finish/band", {0.1f, 0.1f, 0.12f, 1}, kNoGlow, kWhite, ""},
    {"life", {1.0f, 0.25f, 0.45f, 1}, {0.4f, 0.05f, 0.15f, 1}, kWhite, ""},
    {"prop", {0.35f, 0.75f, 1.0f, 1}, kNoGlow, kWhite, ""},
    {"scenery/land", kDefault.land, kNoGlow, kWhite, ""},
    {"scenery/rock", kDefault.rock, kNoGlow, kWhite, ""},
    {"scenery/accent", kDefault.accent, kNoGlow, kWhite, ""},
    // The best run's ghost: a pale see-through ball, clearly not the player's.
    {"ghost", {0.6f, 0.85f, 1.0f, 0.5f}, {0.3f, 0.45f, 0.6f, 1}, kWhite, ""},
    // The ball's glow shell: clear while no booster runs, a see-through tint of the booster's colour while one
    // does ("glow/" and the booster's name, made from its row as its pick-up's "booster/" material is).
    {"glow/none", Color::Clear(), kNoGlow, kWhite, ""},
    {"skin/soccer", kWhite, kNoGlow, {0.08f, 0.08f, 0.1f, 1}, "skin/soccer"},
    {"skin/red", {0.95f, 0.15f, 0.15f, 1}, kNoGlow, kWhite, "skin/red"},
    {"skin/basketball", {0.95f, 0.5f, 0.12f, 1}, kNoGlow, {0.1f, 0.05f, 0.02f, 1}, "skin/basketball"},
    {"skin/tennis", {0.8f, 0.95f, 0.2f, 1}, kNoGlow, kWhite, "skin/tennis"},
    {"skin/bowling", {0.15f, 0.2f, 0.55f, 1}, kNoGlow, {0.9f, 0.9f, 1.0f, 1}, "skin/bowling"},
};

struct Sky {
  const char* name;
  Color top;
  Color bottom;
};

constexpr Sky kSkies[] = {
    {"sky/day", {0.25f, 0.55f, 1.0f, 1}, {0.75f, 0.9f, 1.0f, 1}},
    {"sky/sunset", {0.45f, 0.25f, 0.8f, 1}, {1.0f, 0.6f, 0.35f, 1}},
    {"sky/glacier", {0.05f, 0.42f, 0.55f, 1}, {0.8f, 1.0f, 0.95f, 1}},
    {"sky/candy", {1.0f, 0.4f, 0.7f, 1}, {1.0f, 0.85f, 0.6f, 1}},
    {"sky/night", {0.05f, 0.05f, 0.25f, 1}, {0.35f, 0.2f, 0.55f, 1}},
    {"sky/ember", {0.07f, 0.02f, 0.03f, 1}, {0.6f, 0.14f, 0.05f, 1}},
};

using Library = std::map<std::string, std::shared_ptr<Material>, std::less<>>;

// The hazards' looks in the colour-blind-safe palette (the Okabe-Ito colours), each with a pattern of its own.
struct SafeLook {
  const char* name;
  Color color;
  Color secondary;
  const char* pattern;
};
constexpr SafeLook kSafeLooks[] = {
    {"hazard", {0.84f, 0.37f, 0.0f, 1}, {0.08f, 0.08f, 0.1f, 1}, "pattern/stripes"},
    // The spikes hide most of their wall, so they carry its stripes too.
    {"spikes", {0.84f, 0.37f, 0.0f, 1}, {0.08f, 0.08f, 0.1f, 1}, "pattern/stripes"},
    {"plank", {0.9f, 0.62f, 0.0f, 1}, {0.3f, 0.18f, 0.05f, 1}, "pattern/checks"},
    {"turnstile", {0.8f, 0.47f, 0.65f, 1}, {1.0f, 1.0f, 1.0f, 1}, "pattern/dots"},
    {"jumper", {0.0f, 0.62f, 0.45f, 1}, kWhite, ""},
};

// What the materials are painted with now.
Theme current = kDefault;
bool safe = false;

// The dimmest surface that still stands out over the depths under the track, under every sky.
constexpr float kMinSurfaceLuminance = 0.45f;
// How far the rim and the arrows stand from the surface, the corner slab from the surface, the kerb from the
// corner slab (1 is no difference, 21 black on white).
constexpr float kEdgeContrast = 3.0f, kCornerContrast = 1.5f, kKerbContrast = 2.0f;
// Share of the trim tinting the corner slab.
constexpr float kCornerTint = 0.45f;
// How far the surface's running chevrons (the surface leaning toward the trim) stand from the surface: faint
// beside the arrows before a turn, so that those still read first.
constexpr float kPatternContrast = 1.3f;
// Units of track a chevron: at full speed the ball passes three a second, and some six are in view ahead.
constexpr float kTrackTile = 3.0f;

// Relative luminance of a colour as the screen shows it (sRGB): 0 for black, 1 for white.
float Luminance(const Color& c) {
  auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// `c` darkened step by step until it is darker than `lighter` by `ratio` (the eye's measure: the ratio of the
// two luminances, each plus the screen's flare of 0.05).
Color DarkerThan(Color c, const Color& lighter, float ratio) {
  const float target = (Luminance(lighter) + 0.05f) / ratio - 0.05f;
  for (int i = 0; i < 60 && Luminance(c) > target; ++i) c = {c.r * 0.9f, c.g * 0.9f, c.b * 0.9f, c.a};
  return c;
}

// `from` moved toward `to` in small steps until it is darker than `from` by `ratio`, then darkened further where
// `to` was not dark enough to get there.
Color TowardUntilDarker(const Color& from, const Color& to, float ratio) {
  const float target = (Luminance(from) + 0.05f) / ratio - 0.05f;
  Color c = from;
  for (int i = 1; i <= 20 && Luminance(c) > target; ++i) c = Color::Lerp(from, to, static_cast<float>(i) / 20);
  for (int i = 0; i < 100 && Luminance(c) > target; ++i) c = {c.r * 0.98f, c.g * 0.98f, c.b * 0.98f, c.a};
  return c;
}

// A theme's colours into the materials. A pale theme colour keeps its hue: only what would not read is
// deepened (the rim, the arrows, the kerb) or lifted (a surface too dark for the depths under it).
void Paint(const Library& materials, const Theme& theme) {
  auto set = [&](const char* name, const Color& c) { materials.find(name)->second->color = c; };
  // The looks the safe palette changes go back to their own first, so turning it off leaves nothing behind.
  for (const Entry& e : kEntries)
    for (const SafeLook& look : kSafeLooks)
      if (std::string_view(e.name) == look.name) {
        Material& m = *materials.find(e.name)->second;
        m.color = e.color;
        m.secondary = e.secondary;
        m.texture = e.texture;
      }
  Color surface = theme.track;
  for (int i = 0; i < 40 && Luminance(surface) < kMinSurfaceLuminance; ++i) surface = Color::Lerp(surface, kWhite, 0.1f);
  const Color edge = DarkerThan(theme.trim, surface, kEdgeContrast);
  const Color corner = DarkerThan(Color::Lerp(surface, theme.trim, kCornerTint), surface, kCornerContrast);
  set("track", surface);
  materials.find("track")->second->secondary =
      TowardUntilDarker(surface, theme.trim, kPatternContrast);
  set("trim", theme.trim);
  set("hazard", theme.hazard);
  // Steel tinted with the hazard's colour: the spikes cover most of their wall, and a wall that reads as grey
  // from afar reads as part of the track.
  set("spikes", Color::Lerp(kSteel, theme.hazard, kSpikeTint));
  set("edge", edge);
  set("corner", corner);
  set("kerb", DarkerThan(theme.trim, corner, kKerbContrast));
  set("chevrons", surface);
  materials.find("chevrons")->second->secondary = edge;
  set("scenery/land", theme.land);
  set("scenery/rock", theme.rock);
  set("scenery/accent", theme.accent);
  materials.find("scenery/accent")->second->emission = theme.glow;
  if (safe)
    for (const SafeLook& look : kSafeLooks) {
      Material& m = *materials.find(look.name)->second;
      m.color = look.color;
      m.secondary = look.secondary;
      m.texture = look.pattern;
    }
  // The warning stripes take the hazards' colour and the jumper's arrows the jumper's, whichever palette paints
  // them.
  set("warning", materials.find("hazard")->second->color);
  set("jumper/arrows", materials.find("jumper")->second->color);
}

Library& Materials() {
  static Library library = [] {
    Library made;
    for (const Entry& e : kEntries)
      made.emplace(e.name, std::make_shared<Material>(Material{e.name, e.color, e.emission, e.secondary, e.texture}));
    for (const BoosterKind& b : BoosterKinds()) {
      const std::string pickUp = "booster/" + std::string(b.name), shell = "glow/" + std::string(b.name);
      made.emplace(pickUp, std::make_shared<Material>(Material{pickUp, b.colour, b.glow, kWhite, ""}));
      const Color tint{b.colour.r, b.colour.g, b.colour.b, b.shellAlpha};
      made.emplace(shell, std::make_shared<Material>(Material{shell, tint, b.shellGlow, kWhite, ""}));
    }
    made.find("track")->second->tile = kTrackTile;
    Paint(made, kDefault);
    return made;
  }();
  return library;
}

}  // namespace

std::shared_ptr<Material> Palette::Get(std::string_view name) {
  Library& library = Materials();
  if (auto it = library.find(name); it != library.end()) return it->second;
  Log::Warning("No material named {0}: a plain white one stands in", std::string(name));
  auto made = std::make_shared<Material>();
  made->name = std::string(name);
  library.emplace(made->name, made);
  return made;
}

void Palette::ApplyTheme(const Theme& theme) {
  current = theme;
  Paint(Materials(), theme);
}

void Palette::UseSafeColours(bool on) {
  safe = on;
  Paint(Materials(), current);
}

bool Palette::SafeColours() { return safe; }

Theme Palette::DefaultTheme() { return kDefault; }

const std::vector<std::shared_ptr<Material>>& Palette::Skies() {
  static const std::vector<std::shared_ptr<Material>> skies = [] {
    std::vector<std::shared_ptr<Material>> made;
    for (const Sky& s : kSkies) {
      auto sky = std::make_shared<Material>();
      sky->name = s.name;
      sky->color = s.top;
      sky->secondary = s.bottom;
      made.push_back(std::move(sky));
    }
    return made;
  }();
  return skies;
}

}  // namespace content
