/*
 * Measures wrapped text without drawing it. FitPixelSize tries sizes through Measure, which has
 * BreakLines split the text using widths from Advance. Advance loads each glyph once through
 * FreeType and keeps its width in a cache.
 */
#include "frontend/TextMeasure.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "frontend/FontAtlas.h"
#include "frontend/TextLines.h"
#include "platform/Log.h"

namespace frontend {

TextMeasure::TextMeasure() {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) {
    Log::Error("FreeType does not start: text cannot be measured");
    return;
  }
  library_ = lib;
  // Stopping at the first failure means faces_[1] is set only when both fonts loaded, which is all
  // ok() tests.
  for (int i = 0; i < 2; ++i) {
    FT_Face face = nullptr;
    if (FT_New_Face(lib, kFontFiles[i], 0, &face) != 0) {
      Log::Error("Font {0} is missing (install fonts-dejavu-core): text cannot be measured", kFontFiles[i]);
      return;
    }
    faces_[i] = face;
  }
}

TextMeasure::~TextMeasure() {
  // Faces go first, since closing the library frees any it still holds.
  for (void* f : faces_)
    if (f) FT_Done_Face(static_cast<FT_Face>(f));
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

float TextMeasure::Advance(uint32_t codepoint, int pixelSize, bool bold) {
  // Size and weight share the low 16 bits: codepoint 65 at 20 pixels, bold, gives 65 * 65536 + 41.
  const uint64_t key = (static_cast<uint64_t>(codepoint) << 16) | (static_cast<uint64_t>(pixelSize) << 1) |
                       (bold ? 1u : 0u);
  if (auto it = advances_.find(key); it != advances_.end()) return it->second;
  auto face = static_cast<FT_Face>(faces_[bold ? 1 : 0]);
  float advance = 0;
  if (face) {
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::clamp(pixelSize, 4, FontAtlas::kMaxPixelSize)));
    // Advances come in 64ths of a pixel, so 640 is 10. A glyph that fails to load is cached as 0.
    if (FT_Load_Char(face, codepoint, FT_LOAD_DEFAULT) == 0)
      advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
  }
  return advances_[key] = advance;
}

Vec2 TextMeasure::Measure(std::string_view text, float boxWidth, int pixelSize, bool bold) {
  if (text.empty() || pixelSize <= 0 || !ok()) return {};
  TextLineList lines;
  // Text that isn't empty yields at least one line, so count - 1 below cannot wrap round.
  const size_t count = BreakLines(text.data(), text.size(), boxWidth,
                                  [&](uint32_t cp) { return Advance(cp, pixelSize, bold); }, lines);
  float widest = 0;
  for (size_t i = 0; i < count; ++i) widest = std::max(widest, lines[i].width);
  // As the renderer stacks them: one line's height per extra line over the glyph size.
  const float height = static_cast<float>(count - 1) * FontAtlas::LineHeight(pixelSize) + static_cast<float>(pixelSize);
  return {widest, height};
}

int TextMeasure::FitPixelSize(std::string_view text, Vec2 box, int normal, int wanted, bool bold) {
  for (int px = wanted; px > normal; --px) {
    const Vec2 size = Measure(text, box.x, px, bold);
    // Width can exceed the box despite wrapping, as a long word is never split.
    if (size.x <= box.x + 0.5f && size.y <= box.y + 0.5f) return px;
  }
  return normal;
}

}  // namespace frontend
