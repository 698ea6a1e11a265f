/*
 * Renders characters on demand into one single-channel texture and reports where each one landed.
 * Get returns a stored glyph or has FreeType draw it, finds room, uploads it and remembers it.
 * Glyphs fill rows from left to right below the glow; when the rows run out, everything is wiped
 * and filling restarts. Init must succeed before glyphs can be drawn, and the GL context must be
 * current for Init, for new glyphs and for destruction.
 */
#include "frontend/FontAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/Gl.h"
#include "platform/Log.h"

namespace frontend {
namespace {


FT_Face Face(void* f) { return static_cast<FT_Face>(f); }

}  // namespace

FontAtlas::~FontAtlas() {
  // Faces belong to the library, so they must be closed before it.
  for (void* f : faces_)
    if (f) FT_Done_Face(Face(f));
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
  if (texture_) gl::DeleteTextures(1, &texture_);
}

bool FontAtlas::Init() {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) {
    Log::Error("FreeType does not start: no text can be drawn");
    return false;
  }
  // Stored before the fonts are opened, so the destructor still frees it if one of them fails.
  library_ = lib;
  for (int i = 0; i < 2; ++i) {
    FT_Face face = nullptr;
    if (FT_New_Face(lib, kFontFiles[i], 0, &face) != 0) {
      Log::Error("Font {0} is missing (install fonts-dejavu-core): no text can be drawn", kFontFiles[i]);
      return false;
    }
    faces_[i] = face;
  }
  gl::GenTextures(1, &texture_);
  gl::BindTexture(GL_TEXTURE_2D, texture_);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, Empty().data());
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glyphs_.reserve(1024);
  return true;
}

std::vector<uint8_t> FontAtlas::Empty() {
  std::vector<uint8_t> image(static_cast<size_t>(kSize) * kSize, 0);
  for (int row = 0; row < kGlowSide; ++row)
    for (int col = 0; col < kGlowSide; ++col) {
      // From -1 to 1 across the glow: it fades out from the middle, brighter along eight soft rays.
      const float x = (static_cast<float>(col) + 0.5f) / kGlowSide * 2 - 1;
      const float y = (static_cast<float>(row) + 0.5f) / kGlowSide * 2 - 1;
      // Falls from nearly 1 at the middle to 0 at the circle touching the square's sides; the
      // corners stay clear.
      const float t = std::clamp(1 - std::sqrt(x * x + y * y), 0.0f, 1.0f);
      // Swings between 0.44 and 1, eight times per turn. A whole number of rays makes the two ends
      // of atan2's range meet without a seam.
      const float rays = 0.72f + 0.28f * std::cos(std::atan2(y, x) * 8);
      image[static_cast<size_t>(row) * kSize + static_cast<size_t>(col)] =
          static_cast<uint8_t>(std::lround(t * t * rays * 255));
    }
  return image;
}

Glyph FontAtlas::Glow() {
  // Texel centres at the edges, so a sample never reaches past the glow.
  constexpr float kFrom = 0.5f / kSize, kTo = (kGlowSide - 0.5f) / kSize;
  Glyph g;
  g.u0 = g.v0 = kFrom;
  g.u1 = g.v1 = kTo;
  return g;
}

void FontAtlas::Clear() {
  glyphs_.clear();
  // The pen returns to its start together with the wipe; glyph coordinates handed out earlier no
  // longer show their glyphs.
  penX_ = 1;
  penY_ = kFirstRow;
  rowHeight_ = 0;
  gl::BindTexture(GL_TEXTURE_2D, texture_);
  gl::TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSize, kSize, GL_RED, GL_UNSIGNED_BYTE, Empty().data());
}

// The returned reference lasts until the atlas is next cleared, which a later Get may do; copy the
// glyph to keep it longer.
const Glyph& FontAtlas::Get(uint32_t codepoint, int pixelSize, bool bold) {
  static const Glyph kNone{};
  pixelSize = std::clamp(pixelSize, 4, kMaxPixelSize);
  // Bit 0 is the weight, the size sits above it and the codepoint starts at bit 16: bold 'A' (65)
  // at 20 pixels gives 65 * 65536 + 41. The size is clamped first, so a request for 200 shares the
  // entry for 160.
  const uint64_t key = (static_cast<uint64_t>(codepoint) << 16) | (static_cast<uint64_t>(pixelSize) << 1) |
                       (bold ? 1u : 0u);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  FT_Face face = Face(faces_[bold ? 1 : 0]);
  if (!face) return kNone;
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
  // A failure is not stored, so the next request tries again.
  if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER) != 0) return kNone;
  const FT_Bitmap& bm = face->glyph->bitmap;
  const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
  // The extra texel keeps linear filtering from picking up a neighbour. With the pen at 1000, a
  // glyph 24 wide needs 1025 and starts a new row.
  if (penX_ + w + 1 >= kSize) {
    penX_ = 1;
    penY_ += rowHeight_ + 1;
    rowHeight_ = 0;
  }
  // A full atlas starts over: the glyphs still in use come back over the next frames.
  if (penY_ + h + 1 >= kSize) Clear();
  Glyph g;
  g.left = static_cast<float>(face->glyph->bitmap_left);
  g.top = static_cast<float>(face->glyph->bitmap_top);
  g.width = static_cast<float>(w);
  g.height = static_cast<float>(h);
  // FreeType gives the advance in 64ths of a pixel: 640 means 10.
  g.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
  // A space has no bitmap but still has an advance, so it is stored without taking room.
  if (w > 0 && h > 0) {
    gl::BindTexture(GL_TEXTURE_2D, texture_);
    // Rows are packed to w bytes; GL's default alignment of 4 would read a 5-wide glyph as 8 bytes
    // a row.
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<uint8_t> rows(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
      std::copy_n(bm.buffer + static_cast<long>(y) * bm.pitch, w, rows.begin() + static_cast<long>(y) * w);
    gl::TexSubImage2D(GL_TEXTURE_2D, 0, penX_, penY_, w, h, GL_RED, GL_UNSIGNED_BYTE, rows.data());
    g.u0 = static_cast<float>(penX_) / kSize;
    g.v0 = static_cast<float>(penY_) / kSize;
    g.u1 = static_cast<float>(penX_ + w) / kSize;
    g.v1 = static_cast<float>(penY_ + h) / kSize;
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
  }
  // Inserted after any Clear above, so the new glyph survives the wipe.
  return glyphs_.emplace(key, g).first->second;
}

}  // namespace frontend
