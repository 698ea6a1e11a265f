#include "content/Palette.h"

#include <map>
#include <string>

#include "platform/Log.h"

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
constexpr Theme kDefault{{0.92f, 0.94f, 1.0f, 1}, {1.0f, 0.55f, 0.1f, 1}, {0.95f, 0.15f, 0.25f, 1}};

// Bright, saturated arcade colours: the track stays light so the hazards and pick-ups read at a glance.
constexpr Entry kEntries[] = {
    {"track", kDefault.track, kNoGlow, kWhite, ""},
    {"trim", kDefault.trim, kNoGlow, kWhite, ""},
    {"rails/bed", {0.3f, 0.32f, 0.4f, 1}, kNoGlow, kWhite, ""},
    {"coin", {1.0f, 0.82f, 0.1f, 1}, {0.35f, 0.25f, 0.0f, 1}, kWhite, ""},
    {"coin/flash", {1.0f, 0.95f, 0.5f, 0.6f}, {0.8f, 0.7f, 0.2f, 1}, kWhite, ""},
    {"spikes", {0.78f, 0.8f, 0.86f, 1}, kNoGlow, kWhite, ""},
    {"hazard", kDefault.hazard, {0.2f, 0.0f, 0.02f, 1}, kWhite, ""},
    {"plank", {0.75f, 0.48f, 0.22f, 1}, kNoGlow, kWhite, ""},
    {"turnstile", {0.95f, 0.2f, 0.55f, 1}, kNoGlow, kWhite, ""},
    {"jumper", {0.2f, 0.95f, 0.45f, 1}, {0.05f, 0.35f, 0.1f, 1}, kWhite, ""},
    {"checkpoint", {0.2f, 0.6f, 1.0f, 1}, kNoGlow, kWhite, ""},
    {"checkpoint/lit", {0.3f, 1.0f, 0.4f, 1}, {0.1f, 0.5f, 0.15f, 1}, kWhite, ""},
    {"checkpoint/flash", {0.6f, 1.0f, 0.6f, 0.5f}, {0.3f, 0.8f, 0.3f, 1}, kWhite, ""},
    {"finish", {1.0f, 1.0f, 1.0f, 1}, kNoGlow, kWhite, ""},
    {"finish/band", {0.1f, 0.1f, 0.12f, 1}, kNoGlow, kWhite, ""},
    {"life", {1.0f, 0.25f, 0.45f, 1}, {0.4f, 0.05f, 0.15f, 1}, kWhite, ""},
    {"prop", {0.35f, 0.75f, 1.0f, 1}, kNoGlow, kWhite, ""},
    {"booster/Increase", {1.0f, 0.45f, 0.1f, 1}, {0.4f, 0.15f, 0.0f, 1}, kWhite, ""},
    {"booster/Decrease", {0.65f, 0.35f, 1.0f, 1}, {0.25f, 0.1f, 0.4f, 1}, kWhite, ""},
    {"booster/Magnet", {1.0f, 0.2f, 0.2f, 1}, {0.4f, 0.05f, 0.05f, 1}, kWhite, ""},
    {"booster/Shield", {0.2f, 0.85f, 1.0f, 1}, {0.05f, 0.3f, 0.4f, 1}, kWhite, ""},
    // The ball's glow shell: clear while no booster runs, a see-through tint of the booster's colour while one does.
    {"glow/none", Color::Clear(), kNoGlow, kWhite, ""},
    {"glow/Shield", {0.2f, 0.85f, 1.0f, 0.35f}, {0.1f, 0.5f, 0.7f, 1}, kWhite, ""},
    {"glow/Magnet", {1.0f, 0.2f, 0.2f, 0.3f}, {0.6f, 0.1f, 0.1f, 1}, kWhite, ""},
    {"glow/Decrease", {0.65f, 0.35f, 1.0f, 0.35f}, {0.4f, 0.2f, 0.6f, 1}, kWhite, ""},
    {"glow/Increase", {1.0f, 0.45f, 0.1f, 0.35f}, {0.6f, 0.3f, 0.0f, 1}, kWhite, ""},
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
    {"sky/mint", {0.1f, 0.7f, 0.65f, 1}, {0.85f, 1.0f, 0.8f, 1}},
    {"sky/candy", {1.0f, 0.4f, 0.7f, 1}, {1.0f, 0.85f, 0.6f, 1}},
    {"sky/night", {0.05f, 0.05f, 0.25f, 1}, {0.35f, 0.2f, 0.55f, 1}},
};

using Library = std::map<std::string, std::shared_ptr<Material>, std::less<>>;

Library& Materials() {
  static Library library = [] {
    Library made;
    for (const Entry& e : kEntries)
      made.emplace(e.name, std::make_shared<Material>(Material{e.name, e.color, e.emission, e.secondary, e.texture}));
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
  Get("track")->color = theme.track;
  Get("trim")->color = theme.trim;
  Get("hazard")->color = theme.hazard;
}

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
