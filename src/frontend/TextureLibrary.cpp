#include "frontend/TextureLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "frontend/Gl.h"
#include "platform/Log.h"
#include "platform/Math.h"

namespace frontend {
namespace {

constexpr std::string_view kSkins[] = {"skin/soccer", "skin/red", "skin/basketball", "skin/tennis", "skin/bowling"};
constexpr std::string_view kChevrons = "decal/chevrons";
constexpr std::string_view kWarning = "decal/warning";
constexpr std::string_view kTrack = "pattern/track";
constexpr std::string_view kPatterns[] = {"pattern/stripes", "pattern/checks", "pattern/dots"};
constexpr int kPatternSide = 128;
constexpr int kSkinWidth = 512, kSkinHeight = 256;
// Sharp enough for a panel filling a third of the screen's width just ahead of the ball.
constexpr int kChevronsWidth = 512, kChevronsHeight = 128;
constexpr int kWarningWidth = 256, kWarningHeight = 64;
// One chevron a repeat, across the whole width of the track: the surface fills half a phone's picture.
constexpr int kTrackWidth = 256, kTrackHeight = 128;

// Soft edge of width `w` around the border of a region where `d` < 0.
float Inside(float d, float w) { return Mathf::Clamp01(0.5f - d / w); }

// The 32 face centres of a truncated icosahedron: the 12 icosahedron vertices (pentagons), then the 20 face
// centres (hexagons).
std::vector<Vec3> FootballFaces() {
  const float p = (1 + std::sqrt(5.0f)) / 2;
  std::vector<Vec3> v;
  for (float a : {-1.0f, 1.0f})
    for (float b : {-p, p}) {
      v.push_back(Vec3{0, a, b}.Normalized());
      v.push_back(Vec3{a, b, 0}.Normalized());
      v.push_back(Vec3{b, 0, a}.Normalized());
    }
  std::vector<Vec3> faces = v;
  // Three mutually adjacent vertices (edge length 2 before normalising) make a face.
  const float edge = Vec3::Distance(Vec3{0, 1, p}.Normalized(), Vec3{0, -1, p}.Normalized()) + 1e-3f;
  for (size_t i = 0; i < v.size(); ++i)
    for (size_t j = i + 1; j < v.size(); ++j)
      for (size_t k = j + 1; k < v.size(); ++k)
        if (Vec3::Distance(v[i], v[j]) < edge && Vec3::Distance(v[j], v[k]) < edge &&
            Vec3::Distance(v[i], v[k]) < edge)
          faces.push_back((v[i] + v[j] + v[k]).Normalized());
  return faces;
}

float Soccer(const Vec3& d) {
  static const std::vector<Vec3> faces = FootballFaces();
  float best = -2, second = -2;
  size_t bestIndex = 0;
  for (size_t i = 0; i < faces.size(); ++i) {
    float c = Vec3::Dot(d, faces[i]);
    if (c > best) { second = best; best = c; bestIndex = i; }
    else if (c > second) second = c;
  }
  // Seams run where two faces are equally near; pentagons (the first 12) are black.
  float seam = Inside(best - second - 0.012f, 0.008f);
  return std::max(bestIndex < 12 ? 1.0f : 0.0f, seam * 0.85f);
}

float Line(float distance, float halfWidth) { return Inside(std::fabs(distance) - halfWidth, 0.006f); }

// The mip chain is averaged here rather than by glGenerateMipmap: on a software renderer that call builds and
// compiles a blit pipeline of its own, megabytes of driver memory spent on five small textures. Both sides are
// powers of two, so every level halves exactly until one of them reaches 1.
void UploadWithMipmaps(std::vector<uint8_t>& pixels, int w, int h) {
  for (int level = 0;; ++level) {
    gl::TexImage2D(GL_TEXTURE_2D, level, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    if (w == 1 && h == 1) return;
    const int nw = std::max(w / 2, 1), nh = std::max(h / 2, 1);
    const int dx = w > 1 ? 1 : 0, dy = h > 1 ? w : 0;
    for (int y = 0; y < nh; ++y)
      for (int x = 0; x < nw; ++x) {
        const size_t at = static_cast<size_t>(2 * y * w + 2 * x);
        const int sum = pixels[at] + pixels[at + dx] + pixels[at + dy] + pixels[at + dy + dx];
        pixels[static_cast<size_t>(y * nw + x)] = static_cast<uint8_t>((sum + 2) / 4);
      }
    w = nw;
    h = nh;
  }
}

}  // namespace

float TextureLibrary::SkinMask(std::string_view name, float x, float y, float z) {
  const Vec3 d{x, y, z};
  if (name == "skin/soccer") return Soccer(d);
  if (name == "skin/red") return Line(y, 0.06f);
  if (name == "skin/basketball")
    return std::max({Line(y, 0.012f), Line(x, 0.012f), Line(std::fabs(z) - 0.72f, 0.012f)});
  if (name == "skin/tennis") return Line(z - 1.6f * (x * x - y * y), 0.05f);
  if (name == "skin/bowling") {
    const Vec3 holes[] = {Vec3{0.16f, 1, 0.12f}.Normalized(), Vec3{-0.16f, 1, 0.12f}.Normalized(),
                          Vec3{0, 1, -0.2f}.Normalized()};
    float m = 0;
    for (const Vec3& h : holes) m = std::max(m, Inside(Vec3::Angle(d, h) * Mathf::Deg2Rad - 0.075f, 0.01f));
    return m;
  }
  return 0;
}

float TextureLibrary::ChevronsMask(float u, float v) {
  // In units of the panel's length, centred on the nearest of the three chevrons.
  constexpr float kTip = 0.32f, kThickness = 0.3f, kReach = 0.42f, kSlope = 1.0f;
  const float cell = std::min(std::floor(u * 3), 2.0f);
  const float x = (u - (cell + 0.5f) / 3) * kChevronsAspect, y = std::fabs(v - 0.5f);
  // The band between two slanted lines, cut square at the arms' ends.
  const float front = x - (kTip - y * kSlope), back = (kTip - kThickness - y * kSlope) - x;
  const float band = std::max(front, back) / std::sqrt(1 + kSlope * kSlope);
  return Inside(std::max(band, y - kReach), 0.015f);
}

float TextureLibrary::WarningMask(float u, float v) {
  // Two stripes and two gaps along the panel's length, so eight across a panel four times as wide: about a
  // ball's width each on a track of six. A whole number of them across keeps the wrap seamless.
  const float t = (u * kWarningAspect + v) * 2;
  return Inside(std::fabs(t - std::floor(t) - 0.5f) - 0.25f, 0.03f);
}

float TextureLibrary::TrackMask(float u, float v) {
  // The chevron's centre line runs from its tip at the middle back toward both sides; the lines along the sides
  // stop short of the rim, which keeps its own clean edge.
  constexpr float kTip = 0.25f, kSlope = 1.1f, kHalfThickness = 0.07f, kReach = 0.32f;
  constexpr float kSide = 0.43f, kSideHalfWidth = 0.012f;
  const float x = std::fabs(u - 0.5f);
  const float chevron = std::max(std::fabs(v - (kTip + x * kSlope)) - kHalfThickness, x - kReach);
  return std::max(Inside(chevron, 0.015f), Inside(std::fabs(x - kSide) - kSideHalfWidth, 0.006f));
}

float TextureLibrary::PatternMask(std::string_view name, float u, float v) {
  constexpr float kEdge = 0.04f;
  if (name == "pattern/stripes") {
    // Three stripes across a face, at 45 degrees, as wide as the gaps between them.
    const float t = (u + v) * 3;
    return Inside(std::fabs(t - std::floor(t) - 0.5f) - 0.25f, kEdge);
  }
  if (name == "pattern/checks") {
    const int cell = static_cast<int>(std::floor(u * 4)) + static_cast<int>(std::floor(v * 2));
    return cell % 2 == 0 ? 1.0f : 0.0f;
  }
  if (name == "pattern/dots") {
    const float x = u * 4 - std::floor(u * 4) - 0.5f, y = v * 2 - std::floor(v * 2) - 0.5f;
    return Inside(std::sqrt(x * x + y * y) - 0.3f, kEdge);
  }
  return 0;
}

TextureLibrary::~TextureLibrary() {
  for (const Entry& e : entries_)
    if (e.id) gl::DeleteTextures(1, &e.id);
  if (blank_) gl::DeleteTextures(1, &blank_);
}

void TextureLibrary::Paint() {
  // The patterns are masks between a material's two colours, so one channel is all the shader reads.
  auto paint = [](Entry& e, std::string_view name, int width, int height, auto mask) {
    e.name = name;
    e.width = width;
    e.height = height;
    e.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int row = 0; row < height; ++row)
      for (int col = 0; col < width; ++col) {
        // Texel centres, from 0 to 1 across and up the texture.
        const float u = (static_cast<float>(col) + 0.5f) / static_cast<float>(width);
        const float v = (static_cast<float>(row) + 0.5f) / static_cast<float>(height);
        e.pixels[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col)] =
            static_cast<uint8_t>(std::lround(Mathf::Clamp01(mask(u, v)) * 255));
      }
  };
  for (size_t s = 0; s < std::size(kSkins); ++s) {
    const std::string_view name = kSkins[s];
    // Mapped exactly as the sphere mesh maps u (longitude, round the equator) and v (south to north).
    paint(entries_[s], name, kSkinWidth, kSkinHeight, [name](float u, float v) {
      const float lat = (v - 0.5f) * Mathf::PI, lon = u * 2 * Mathf::PI;
      return SkinMask(name, std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon));
    });
  }
  paint(entries_[std::size(kSkins)], kChevrons, kChevronsWidth, kChevronsHeight, ChevronsMask);
  paint(entries_[std::size(kSkins) + 1], kWarning, kWarningWidth, kWarningHeight, WarningMask);
  paint(entries_[std::size(kSkins) + 2], kTrack, kTrackWidth, kTrackHeight, TrackMask);
  for (size_t p = 0; p < std::size(kPatterns); ++p) {
    const std::string_view name = kPatterns[p];
    paint(entries_[std::size(kSkins) + 3 + p], name, kPatternSide, kPatternSide,
          [name](float u, float v) { return PatternMask(name, u, v); });
  }
}

void TextureLibrary::Init() {
  if (entries_[0].pixels.empty()) Paint();
  // The driver keys its shader code on a texture's shape too: a single level or sides that are not powers of
  // two would make the blank one cost a variant of its own, so it is 2 x 2 with its one smaller level.
  std::vector<uint8_t> blank(4, 0);
  auto upload = [](unsigned& id, std::vector<uint8_t>& pixels, int width, int height) {
    gl::GenTextures(1, &id);
    gl::BindTexture(GL_TEXTURE_2D, id);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    UploadWithMipmaps(pixels, width, height);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Every texture wraps alike both ways (the track's pattern repeats along its length; the chevrons' mask is
    // clear at its edges, so wrapping shows nothing there): the driver builds a shader variant per sampler
    // state, so one state is one variant for every textured piece.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  };
  for (Entry& e : entries_) {
    upload(e.id, e.pixels, e.width, e.height);
    // The driver holds its own copy now. Assigning {} would only empty the vector and keep its storage.
    std::vector<uint8_t>().swap(e.pixels);
  }
  upload(blank_, blank, 2, 2);
}

unsigned TextureLibrary::Find(std::string_view name) {
  if (name.empty()) return 0;
  for (const Entry& e : entries_)
    if (e.name == name) return e.id;
  // Said once per name in a row, not once a frame.
  std::string_view last(lastUnknown_.data());
  if (last != name.substr(0, lastUnknown_.size() - 1)) {
    size_t n = std::min(name.size(), lastUnknown_.size() - 1);
    std::memcpy(lastUnknown_.data(), name.data(), n);
    lastUnknown_[n] = '\0';
    Log::Warning("No texture named {0}: drawn in its plain colour", std::string(name));
  }
  return 0;
}

}  // namespace frontend
