#pragma once
// Glyphs of the DejaVu fonts rendered by FreeType at the exact pixel size they are shown at (so text stays
// crisp at any window size) into one texture. A glyph is rendered the first time it is asked for and kept.

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace frontend {

// The regular and the bold face.
inline constexpr const char* kFontFiles[2] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                              "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};

struct Glyph {
  // Where the glyph's box lies from the pen position (y up), its size in pixels, and its place in the atlas.
  float left = 0, top = 0, width = 0, height = 0;
  float advance = 0;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

class FontAtlas {
 public:
  static constexpr int kSize = 1024;
  // Larger glyphs than this are drawn scaled from this size: they are rare (titles) and would fill the atlas.
  static constexpr int kMaxPixelSize = 160;

  FontAtlas() = default;
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;
  ~FontAtlas();

  // Opens the regular and bold faces and makes the texture; false (logged) when the fonts are missing.
  bool Init();
  // The glyph of `codepoint` at `pixelSize`; a character the font lacks gives its missing-glyph box.
  const Glyph& Get(uint32_t codepoint, int pixelSize, bool bold);
  // Distance between two baselines, and from the baseline up to the top of capitals, for a pixel size.
  static float LineHeight(int pixelSize) { return static_cast<float>(pixelSize) * 1.17f; }
  static float Ascent(int pixelSize) { return static_cast<float>(pixelSize) * 0.76f; }
  unsigned texture() const { return texture_; }
  // A glow's soft rays, kept in the atlas's corner so the interface draws a glow as it draws text: one program
  // fewer (a megabyte of the driver's memory) and a texture read a pixel rather than the rays' sums. Only the
  // place in the atlas (u0 to u1, v0 to v1) is set.
  static constexpr int kGlowSide = 96;
  static Glyph Glow();

 private:
  void Clear();
  // The texture's whole image with no glyph in it: clear but for the glow.
  static std::vector<uint8_t> Empty();

  void* library_ = nullptr;
  void* faces_[2] = {nullptr, nullptr};
  unsigned texture_ = 0;
  // Glyphs go in rows below the glow.
  static constexpr int kFirstRow = kGlowSide + 1;
  int penX_ = 1, penY_ = kFirstRow, rowHeight_ = 0;
  std::unordered_map<uint64_t, Glyph> glyphs_;
};

}  // namespace frontend
