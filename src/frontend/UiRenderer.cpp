#include "frontend/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "frontend/Gl.h"
#include "frontend/Mat4.h"
#include "frontend/TextLines.h"
#include "frontend/Window.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Selectable.h"

namespace frontend {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aHalf;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aShape;
uniform mat4 uProjection;
out vec2 vLocal;
out vec2 vHalf;
out vec4 vColor;
out vec4 vShape;
void main() {
  vLocal = aLocal;
  vHalf = aHalf;
  vColor = aColor;
  vShape = aShape;
  gl_Position = uProjection * vec4(aPos, 0.0, 1.0);
}
)";

// Every shape is a signed distance (negative inside) turned into coverage over one pixel, so edges stay smooth
// at any size. Icons are laid out on a square from -1 to 1; `shade` darkens or lightens their details.
// The software rasteriser runs every branch a pixel might take, so the source is built once per family of
// shapes (FAMILY: 0 text and glows, which are pictures in the font atlas; 1 rectangles, discs and rings; 2 icons;
// RADIAL: drained round the centre) and each pixel only pays for its own family. FAMILY 3 picks the family per
// quad instead: one program for the first picture, whose code the driver builds once rather than once per family.
constexpr const char* kFragment = R"(
precision mediump float;
in vec2 vLocal;
in vec2 vHalf;
in vec4 vColor;
in vec4 vShape;
uniform sampler2D uAtlas;
out vec4 fragColor;
float box(vec2 p, vec2 b) { vec2 d = abs(p) - b; return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0); }
float seg(vec2 p, vec2 a, vec2 b) {
  vec2 pa = p - a, ba = b - a;
  return length(pa - ba * clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0));
}
float heart(vec2 p) {
  p.x = abs(p.x);
  if (p.y + p.x > 1.0) return length(p - vec2(0.25, 0.75)) - 0.3535534;
  vec2 a = p - vec2(0.0, 1.0);
  vec2 b = p - 0.5 * max(p.x + p.y, 0.0);
  return sqrt(min(dot(a, a), dot(b, b))) * sign(p.x - p.y);
}
float icon(int s, vec2 q, out float shade) {
  shade = 1.0;
  if (s == 10) {
    if (abs(length(q) - 0.68) < 0.07) shade = 0.78;
    if (box(q, vec2(0.1, 0.38)) < 0.0) shade = 0.85;
    return length(q) - 0.92;
  }
  if (s == 11) return heart(q * 0.62 + vec2(0.0, 0.55)) / 0.62;
  if (s == 12) {
    vec2 a = vec2(abs(q.x) + 0.55, q.y - 0.35);
    float side = length(a) - 1.25;
    if (side > -0.2 || q.y > 0.62) shade = 0.8;
    return max(q.y - 0.82, side);
  }
  if (s == 13) {
    vec2 c = q - vec2(0.0, 0.15);
    float arc = max(abs(length(c) - 0.55) - 0.25, c.y);
    float legs = box(vec2(abs(q.x) - 0.55, q.y - 0.5), vec2(0.25, 0.35));
    if (legs < 0.0 && q.y > 0.55) shade = 1.6;
    return min(arc, legs);
  }
  if (s == 14) {
    float body = box(q - vec2(0.0, -0.25), vec2(0.9, 0.5)) - 0.05;
    float lid = box(q - vec2(0.0, 0.45), vec2(0.9, 0.22)) - 0.08;
    if (abs(q.y - 0.2) < 0.06) shade = 0.6;
    if (box(q - vec2(0.0, 0.12), vec2(0.1, 0.14)) < 0.0) shade = 1.5;
    return min(body, lid);
  }
  if (s == 15) {
    float body = box(q - vec2(0.0, -0.3), vec2(0.75, 0.55));
    float lid = box(q - vec2(0.0, 0.35), vec2(0.85, 0.15));
    float bow = min(length(q - vec2(-0.28, 0.68)) - 0.2, length(q - vec2(0.28, 0.68)) - 0.2);
    if (abs(q.x) < 0.11) shade = 0.65;
    return min(min(body, lid), bow);
  }
  if (s == 16) {
    float r = 0.7 + 0.17 * clamp(cos(atan(q.y, q.x) * 8.0) * 3.0, -1.0, 1.0);
    return max(length(q) - r, 0.28 - length(q));
  }
  if (s == 17) return min(box(q - vec2(-0.36, 0.0), vec2(0.17, 0.7)), box(q - vec2(0.36, 0.0), vec2(0.17, 0.7)));
  if (s >= 18 && s <= 21) {
    if (s == 19) q.x = -q.x;
    if (s == 20) q = vec2(q.y, -q.x);
    if (s == 21) q = vec2(-q.y, q.x);
    return min(seg(q, vec2(-0.3, 0.65), vec2(0.35, 0.0)), seg(q, vec2(0.35, 0.0), vec2(-0.3, -0.65))) - 0.16;
  }
  if (s == 22) {
    float body = box(q - vec2(0.0, -0.3), vec2(0.7, 0.5)) - 0.06;
    float shackle = max(abs(length(q - vec2(0.0, 0.22)) - 0.42) - 0.12, 0.22 - q.y);
    if (length(q - vec2(0.0, -0.25)) < 0.13) shade = 0.5;
    return min(body, shackle);
  }
  if (s == 23) return min(seg(q, vec2(-0.65, 0.0), vec2(-0.2, -0.5)), seg(q, vec2(-0.2, -0.5), vec2(0.7, 0.55))) - 0.15;
  if (s == 24) {
    // A triangle pointing right, its corners slightly rounded.
    vec2 p = vec2(q.x + 0.15, abs(q.y));
    return max(-0.6 - p.x, dot(p - vec2(0.75, 0.0), vec2(0.5, 0.866))) - 0.08;
  }
  if (s == 25) return min(seg(q, vec2(-0.6, -0.6), vec2(0.6, 0.6)), seg(q, vec2(-0.6, 0.6), vec2(0.6, -0.6))) - 0.16;
  if (s == 27) {
    // A head over rounded shoulders.
    float shoulders = max(length(q - vec2(0.0, -0.95)) - 0.78, -0.8 - q.y);
    return min(length(q - vec2(0.0, 0.42)) - 0.34, shoulders);
  }
  if (s == 28) {
    // A hand pointing up: the finger, its nail, the palm and the thumb.
    float finger = box(q - vec2(0.0, 0.3), vec2(0.08, 0.5)) - 0.12;
    float palm = box(q - vec2(0.12, -0.42), vec2(0.36, 0.3)) - 0.16;
    float thumb = seg(q, vec2(-0.32, -0.3), vec2(-0.62, 0.05)) - 0.13;
    if (box(q - vec2(0.0, 0.66), vec2(0.07, 0.1)) < 0.0) shade = 0.82;
    return min(min(finger, palm), thumb);
  }
  if (s == 29) {
    // A five-pointed star, one point up: folded into one point's wedge, then the distance to its edge.
    const vec2 k1 = vec2(0.809017, -0.587785);
    const vec2 k2 = vec2(-0.809017, -0.587785);
    vec2 p = vec2(abs(q.x), q.y);
    p -= 2.0 * max(dot(k1, p), 0.0) * k1;
    p -= 2.0 * max(dot(k2, p), 0.0) * k2;
    p.x = abs(p.x);
    p.y -= 0.95;
    vec2 ba = 0.42 * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
    float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, 0.95);
    return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
  }
  return box(q, vec2(0.9));
}
void main() {
  int s = int(vShape.x + 0.5);
  float fill = vShape.y;
  int mode = int(vShape.z + 0.5);
#if FAMILY == 3
  int family = s == 0 ? 0 : s < 5 || s == 26 ? 1 : 2;
  bool radial = mode >= 3;
#else
  // Constants, so each split program keeps only its own family's code.
  const int family = FAMILY;
  const bool radial = RADIAL != 0;
#endif
  if (family == 0) {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vLocal).r);
    return;
  }
  if (radial) {
    float a = atan(vLocal.x, vLocal.y) / 6.2831853;
    if (a < 0.0) a += 1.0;
    if (mode == 4) a = 1.0 - a;
    if (a > fill) discard;
  } else {
    if (mode == 1 && vLocal.x + vHalf.x > fill * 2.0 * vHalf.x) discard;
    if (mode == 2 && vLocal.y + vHalf.y > fill * 2.0 * vHalf.y) discard;
  }
  float shade = 1.0;
  float d;
  float k = min(vHalf.x, vHalf.y);
  if (family == 1) {
    if (s == 1) d = box(vLocal, vHalf);
    else if (s == 2) { float r = min(vShape.w, k); d = box(vLocal, vHalf - vec2(r)) - r; }
    else if (s == 3) d = box(vLocal, vHalf - vec2(k)) - k;
    else if (s == 26) d = abs(length(vLocal) - 0.88 * k) - 0.1 * k;
    else d = (length(vLocal / vHalf) - 1.0) * k;
  } else {
    d = icon(s, vLocal / k, shade) * k;
  }
  float coverage = clamp(0.5 - d / max(fwidth(d), 1e-4), 0.0, 1.0);
  fragColor = vec4(min(vColor.rgb * shade, vec3(1.0)), vColor.a * coverage);
}
)";

struct NamedShape {
  const char* name;
  int shape;
};
constexpr int kText = 0, kRect = 1, kPanel = 2, kGlow = 5, kRing = 26;
// Shader families (FAMILY in the source): 0 text and glows, 1 rectangles, discs and rings, 2 icons. Text has one
// program; each shape family has a plain one and one drained round the centre (RADIAL).
constexpr int kTextFamily = 0, kShapeFamily = 1, kIconFamily = 2, kAnyFamilies = 3;
constexpr int ProgramIndex(int family, bool radial) { return family == kTextFamily ? 0 : family + (radial ? 2 : 0); }
// The ring is drawn with the rectangles and discs: the one shape the game's screens drain round the centre (a
// booster's charge), it then needs no radial copy of the icons' long program.
constexpr int FamilyOf(int shape) {
  if (shape == kText) return kTextFamily;
  return shape < kGlow || shape == kRing ? kShapeFamily : kIconFamily;
}
// Fill modes 3 and 4 drain a shape round its centre; text has no radial program.
constexpr bool RadialIn(int family, float fillMode) { return family != kTextFamily && fillMode >= 3; }
// Which split programs the start-up builds (`compiling`: from source at a first launch, else from their kept
// binaries). The radial icons' program is built at their first quad: no screen drains one, and each program
// holds driver memory, its compiled tree kept in several copies (about a megabyte for the icons'). The radial
// shapes' (a booster's charge, seen only in play) is compiled and its code built by a first launch's warm-up,
// so that a launch after it loads both at the program's first quad within a frame's time rather than hold
// them all through the menu.
constexpr bool WarmedUp(int family, bool radial, bool compiling) {
  return !radial || (family == kShapeFamily && compiling);
}
constexpr NamedShape kShapes[] = {
    {"", kRect},          {"panel", kPanel},   {"pill", 3},         {"circle", 4},       {"glow", 5},
    {"coin", 10},         {"heart", 11},       {"shield", 12},      {"magnet", 13},      {"chest", 14},
    {"gift", 15},         {"gear", 16},        {"pause", 17},       {"arrow_right", 18}, {"arrow_left", 19},
    {"arrow_up", 20},     {"arrow_down", 21},  {"lock", 22},        {"check", 23},       {"play", 24},
    {"close", 25},        {"ring", 26},        {"person", 27},      {"finger", 28},      {"star", 29},
};
// Corner radius of panels, in canvas pixels.
constexpr float kPanelRadius = 28;

Color Tinted(const Graphic& g) {
  Color c = g.color;
  const GameObject& obj = g.gameObject();
  const Transform* parent = obj.transform().parent();
  const GameObject* owners[2] = {&obj, parent ? &parent->gameObject() : nullptr};
  for (const GameObject* o : owners) {
    if (!o) continue;
    if (auto* sel = o->GetComponent<Selectable>(); sel && sel->targetGraphic.Get() == &g) {
      Color t = sel->CurrentTint();
      return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
    }
  }
  return c;
}

}  // namespace

int UiRenderer::ShapeOf(const std::string& sprite) {
  for (const NamedShape& s : kShapes)
    if (sprite == s.name) return s.shape;
  return kPanel;
}

UiRenderer::~UiRenderer() {
  if (vbo_) gl::DeleteBuffers(1, &vbo_);
  if (vao_) gl::DeleteVertexArrays(1, &vao_);
}

bool UiRenderer::Program::Build(int family, int radial, bool compile) {
  char defines[48];
  std::snprintf(defines, sizeof defines, "#define FAMILY %d\n#define RADIAL %d\n", family, radial);
  if (compile ? !shader.Build("ui", kVertex, kFragment, defines) : !shader.Load(kVertex, kFragment, defines))
    return false;
  projection = shader.Uniform("uProjection");
  atlas = shader.Uniform("uAtlas");
  return true;
}

bool UiRenderer::BuildSplitPrograms(bool compile) {
  bool built = true;
  for (int family = 0; family < kAnyFamilies && built; ++family)
    for (int radial = 0; radial < (family == kTextFamily ? 1 : 2) && built; ++radial) {
      Program& p = programs_[static_cast<size_t>(ProgramIndex(family, radial))];
      if (WarmedUp(family, radial, compile) && !p.shader.id()) built = p.Build(family, radial, compile);
    }
  return built;
}

bool UiRenderer::Init() {
  static_assert(ProgramIndex(kIconFamily, true) + 1 == kPrograms);
  // Kept binaries of the split programs load in moments, and the first picture uses them. Without them (a first
  // launch) compiling them all would hold the first picture up: one program draws every family until the
  // warm-up builds the split ones.
  if (!BuildSplitPrograms(false) && !anyFamily_.emplace().Build(kAnyFamilies, 0)) return false;
  if (!font_.Init()) return false;
  gl::GenBuffers(1, &vbo_);
  vao_ = MakeVertexArray(vbo_);
  // The busiest screens take about a thousand vertices; a bigger one grows the buffers once.
  vertices_.reserve(2048);
  drawn_.reserve(2048);
  quads_.reserve(1024);
  runs_.reserve(1024);
  canvases_.reserve(32);
  return true;
}

unsigned UiRenderer::MakeVertexArray(unsigned buffer) {
  GLuint vao = 0;
  gl::GenVertexArrays(1, &vao);
  gl::BindVertexArray(vao);
  gl::BindBuffer(GL_ARRAY_BUFFER, buffer);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  const int sizes[] = {2, 2, 2, 4, 4};
  size_t offset = 0;
  for (GLuint i = 0; i < 5; ++i) {
    gl::EnableVertexAttribArray(i);
    gl::VertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    offset += static_cast<size_t>(sizes[i]) * sizeof(float);
  }
  gl::BindVertexArray(0);
  return vao;
}

void UiRenderer::Quad(const Vec2 (&corners)[4], const Vec2 (&local)[4], Vec2 half, const Color& c, float shape,
                      float fill, float fillMode, float radius) {
  auto v = [&](int i) {
    return Vertex{corners[i].x, corners[i].y, local[i].x, local[i].y, half.x, half.y, c.r, c.g, c.b, c.a,
                  shape, fill, fillMode, radius};
  };
  Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const Vec2& p : corners) box.Add({p.x, p.y, p.x, p.y});
  const int program = anyFamily_ ? kAnyFamily : SplitProgram(shape, fillMode);
  if (program < 0) return;
  quads_.push_back({{box.x0 - 1, box.y0 - 1, box.x1 + 1, box.y1 + 1}, program, -1});
  for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(v(i));
  PlaceLast();
}

void UiRenderer::Box::Add(const Box& o) {
  x0 = std::min(x0, o.x0);
  y0 = std::min(y0, o.y0);
  x1 = std::max(x1, o.x1);
  y1 = std::max(y1, o.y1);
}

void UiRenderer::PlaceLast() {
  const int index = static_cast<int>(quads_.size()) - 1;
  QueuedQuad& quad = quads_.back();
  size_t after = runs_.size();
  while (after > 0) {
    const Run& run = runs_[after - 1];
    bool overlaps = false;
    if (run.box.Overlaps(quad.box))
      for (int q = run.firstQuad; q >= 0 && !overlaps; q = quads_[static_cast<size_t>(q)].next)
        overlaps = quads_[static_cast<size_t>(q)].box.Overlaps(quad.box);
    if (overlaps) break;
    --after;
  }
  // `after` is the last run holding an overlapped quad, plus one (0 for none); it may take this quad too.
  size_t target = after > 0 ? after - 1 : 0;
  while (target < runs_.size() && runs_[target].program != quad.program) ++target;
  if (target == runs_.size()) {
    runs_.push_back({quad.program, quad.box, index, index, 0, 6});
    return;
  }
  Run& run = runs_[target];
  run.box.Add(quad.box);
  quads_[static_cast<size_t>(run.lastQuad)].next = index;
  run.lastQuad = index;
  run.count += 6;
}

int UiRenderer::SplitProgram(float shape, float fillMode) {
  const int family = FamilyOf(static_cast<int>(shape));
  const bool radial = RadialIn(family, fillMode);
  const int index = ProgramIndex(family, radial);
  Program& p = programs_[static_cast<size_t>(index)];
  // One that does not build (the reason is logged) is not tried again, and its quads are left out.
  if (!p.shader.id() && !std::exchange(p.tried, true)) p.Build(family, radial);
  return p.shader.id() ? index : -1;
}

void UiRenderer::DrawImage(const Image& image, const RectTransform::Frame& f, float scale) {
  Color c = Tinted(image);
  if (c.a <= 0) return;
  const Rect& r = f.rect;
  Vec2 corners[4] = {f.ToCanvas({r.x, r.y}) * scale, f.ToCanvas({r.x, r.y + r.height}) * scale,
                     f.ToCanvas({r.x + r.width, r.y + r.height}) * scale, f.ToCanvas({r.x + r.width, r.y}) * scale};
  const float s = scale * f.axisX.Magnitude();
  const Vec2 half = r.size() * (0.5f * s);
  Vec2 local[4] = {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
  float mode = 0;
  if (image.type == Image::Type::Filled) {
    if (image.fillAmount() <= 0) return;
    mode = image.fillMethod == Image::FillMethod::Horizontal ? 1.0f
           : image.fillMethod == Image::FillMethod::Vertical ? 2.0f
           : image.fillClockwise                             ? 3.0f
                                                             : 4.0f;
  }
  int shape = ShapeOf(image.sprite);
  if (shape == kGlow) {
    // Drawn as text is, from the atlas's picture of a glow: a fill shows all of it.
    const Glyph g = FontAtlas::Glow();
    const Vec2 uv[4] = {{g.u0, g.v0}, {g.u0, g.v1}, {g.u1, g.v1}, {g.u1, g.v0}};
    Quad(corners, uv, half, c, kText, 1, 0, 0);
    return;
  }
  if (shape == kPanel && !image.sprite.empty() && image.sprite != "panel" && lastUnknownSprite_ != image.sprite) {
    lastUnknownSprite_ = image.sprite;
    Log::Warning("No sprite named {0}: drawn as a panel", image.sprite);
  }
  Quad(corners, local, half, c, static_cast<float>(shape), image.fillAmount(), mode, kPanelRadius * s);
}

void UiRenderer::Text(const char* text, size_t length, Vec2 origin, Vec2 axisX, Vec2 axisY, const Rect& box,
                      int pixelSize, float unitsPerPixel, int alignment, bool bold, const Color& c) {
  if (length == 0 || pixelSize <= 0) return;
  TextLineList lines;
  const size_t count = BreakLines(text, length, box.width / unitsPerPixel,
                                  [&](uint32_t cp) { return font_.Get(cp, pixelSize, bold).advance; }, lines);

  const float px = static_cast<float>(pixelSize);
  const float lineHeight = font_.LineHeight(pixelSize);
  const float blockHeight = static_cast<float>(count - 1) * lineHeight + px;
  const int column = alignment % 3, row = alignment / 3;
  const float top = (row == 0   ? box.y + box.height
                     : row == 1 ? box.y + box.height * 0.5f + blockHeight * unitsPerPixel * 0.5f
                                : box.y + blockHeight * unitsPerPixel);
  const bool upright = std::fabs(axisX.y) < 1e-4f && std::fabs(axisY.x) < 1e-4f;
  for (size_t l = 0; l < count; ++l) {
    const TextLine& line = lines[l];
    float x = column == 0   ? box.x
              : column == 1 ? box.x + (box.width - line.width * unitsPerPixel) * 0.5f
                            : box.x + box.width - line.width * unitsPerPixel;
    float baseline = top - (font_.Ascent(pixelSize) + static_cast<float>(l) * lineHeight) * unitsPerPixel;
    Vec2 pen = origin + axisX * x + axisY * baseline;
    // Glyphs on whole pixels stay sharp; turned text cannot be, and need not be.
    if (upright) pen = {std::round(pen.x), std::round(pen.y)};
    const Vec2 stepX = axisX * unitsPerPixel, stepY = axisY * unitsPerPixel;
    size_t k = line.begin;
    while (k < line.end) {
      uint32_t cp = NextCodepoint(text, length, k);
      const Glyph& g = font_.Get(cp, pixelSize, bold);
      if (g.width > 0) {
        Vec2 bl = pen + stepX * g.left + stepY * (g.top - g.height);
        Vec2 corners[4] = {bl, bl + stepY * g.height, bl + stepX * g.width + stepY * g.height, bl + stepX * g.width};
        Vec2 uv[4] = {{g.u0, g.v1}, {g.u0, g.v0}, {g.u1, g.v0}, {g.u1, g.v1}};
        Quad(corners, uv, {}, c, kText, 1, 0, 0);
      }
      pen += stepX * g.advance;
    }
  }
}

void UiRenderer::DrawLabel(const Label& label, const RectTransform::Frame& f, float scale) {
  Color c = Tinted(label);
  if (c.a <= 0 || label.text.empty()) return;
  const float s = scale * f.axisX.Magnitude();
  const int normal = static_cast<int>(std::lround(static_cast<float>(label.fontSize) * s));
  const int wanted = static_cast<int>(std::lround(static_cast<float>(label.fontSize) * s * Canvas::textScale));
  // Larger text grows where its box has room for it; only the player's choice costs the measuring.
  int pixelSize = normal;
  if (wanted > normal) {
    if (!measure_) measure_.emplace();
    pixelSize = measure_->FitPixelSize(label.text, {f.rect.width * s, f.rect.height * scale * f.axisY.Magnitude()},
                                       normal, wanted, label.bold);
  }
  const float len = f.axisX.Magnitude();
  Text(label.text.data(), label.text.size(), f.origin * scale, f.axisX * (scale / std::max(len, 1e-6f)),
       f.axisY * (scale / std::max(f.axisY.Magnitude(), 1e-6f)),
       {f.rect.x * len, f.rect.y * f.axisY.Magnitude(), f.rect.width * len, f.rect.height * f.axisY.Magnitude()},
       pixelSize, 1.0f / scale, static_cast<int>(label.alignment), label.bold, c);
}

void UiRenderer::DrawTree(const GameObject& obj, float scale) {
  if (!obj.activeInHierarchy() || obj.isBeingDestroyed()) return;
  if (auto* rt = obj.GetComponent<RectTransform>()) {
    const auto* image = obj.GetComponent<Image>();
    const auto* label = obj.GetComponent<Label>();
    if ((image && image->isActiveAndEnabled()) || (label && label->isActiveAndEnabled())) {
      RectTransform::Frame f = rt->ComputeFrame();
      if (image && image->isActiveAndEnabled()) DrawImage(*image, f, scale);
      if (label && label->isActiveAndEnabled()) DrawLabel(*label, f, scale);
    }
  }
  for (const Transform* child : obj.transform().children()) DrawTree(child->gameObject(), scale);
}

void UiRenderer::DrawOverlay(const FrameStats& stats, int width, int height) {
  char line[160];
  int n = std::snprintf(line, sizeof line, "%.0f fps   sim %.2f ms   draw %.2f ms   %d meshes", stats.fps,
                        stats.simulationMs, stats.drawMs, stats.meshes);
  if (n <= 0) return;
  const float px = std::max(14.0f, static_cast<float>(height) / 48.0f);
  const float pad = px * 0.5f;
  Rect band{0, static_cast<float>(height) - px * 2, static_cast<float>(width), px * 2};
  Vec2 corners[4] = {band.min(), {band.x, band.y + band.height}, band.max(), {band.x + band.width, band.y}};
  Vec2 half = band.size() * 0.5f;
  Vec2 local[4] = {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
  Quad(corners, local, half, {0, 0, 0, 0.6f}, kRect, 1, 0, 0);
  Text(line, static_cast<size_t>(std::min(n, static_cast<int>(sizeof line) - 1)), {}, {1, 0}, {0, 1},
       {pad, band.y, band.width - 2 * pad, band.height}, static_cast<int>(px), 1, static_cast<int>(TextAnchor::MiddleLeft),
       false, {1, 1, 1, 1});
}

void UiRenderer::DrawCover(float cover, int width, int height) {
  const Vec2 half{static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f};
  Vec2 corners[4] = {{0, 0}, {0, half.y * 2}, {half.x * 2, half.y * 2}, {half.x * 2, 0}};
  Vec2 local[4] = {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
  Quad(corners, local, half, {0, 0, 0, cover}, kRect, 1, 0, 0);
}

void UiRenderer::Draw(int width, int height, const FrameStats* overlay, float cover) {
  vertices_.clear();
  quads_.clear();
  runs_.clear();
  canvases_.assign(Canvas::Active().begin(), Canvas::Active().end());
  // An insertion sort keeps equal sort orders in activation order like std::stable_sort, without the
  // temporary buffer that one takes from the heap every frame; a frame has a handful of canvases.
  auto earlier = [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; };
  for (auto it = canvases_.begin(); it != canvases_.end(); ++it)
    std::rotate(std::upper_bound(canvases_.begin(), it, *it, earlier), it, it + 1);
  for (const Canvas* c : canvases_) DrawTree(c->gameObject(), c->scaleFactor());
  if (overlay) DrawOverlay(*overlay, width, height);
  if (cover > 0) DrawCover(cover, width, height);
  Submit(width, height);
}

// As the scene's warm-up does (SceneRenderer::WarmUp): a clear quad in each program, so a software driver
// builds their code before the first frame instead of at a program's first use in play.
void UiRenderer::WarmUp(int width, int height) {
  if (std::exchange(warmedUp_, true)) return;
  rehearsal_.Wait();
  // A driver that took the one program and refuses a split one (the reason is logged) is drawn with the one.
  if (anyFamily_ && !BuildSplitPrograms(true)) return;
  anyFamily_.reset();
  vertices_.clear();
  quads_.clear();
  runs_.clear();
  constexpr float kFamilyShapes[] = {kText, kRect, 10};
  const Vec2 corners[4] = {{0, 0}, {0, 8}, {8, 8}, {8, 0}};
  const Vec2 local[4] = {{-4, -4}, {-4, 4}, {4, 4}, {4, -4}};
  // One in each program built so far: a quad of any other would build its program here.
  for (float shape : kFamilyShapes)
    for (float fillMode : {0.0f, 3.0f}) {
      const int family = FamilyOf(static_cast<int>(shape));
      if (programs_[static_cast<size_t>(ProgramIndex(family, RadialIn(family, fillMode)))].shader.id())
        Quad(corners, local, {4, 4}, {0, 0, 0, 0}, shape, 1, fillMode, 0);
    }
  Submit(width, height);
}

// A software driver builds a program's machine code for a draw state at the state's first draw, in the context
// that draws, and keeps it in its shader cache. One draw in the first picture's state from a second context
// sharing this one's objects, wholly outside the picture so no pixel is touched, builds that code on another
// thread while this one draws the scene; the first picture's own draw then finds it in the cache.
std::packaged_task<void()> UiRenderer::Rehearsal() {
  // With the split programs kept, the driver's code for their states is in its cache too.
  if (!anyFamily_) return {};
  return rehearsal_.Task([this] { Rehearse(); });
}

void UiRenderer::Rehearse() const {
  // A clear square left of and below the picture, in a buffer of its own: the quad buffer is the window's.
  constexpr float kCorners[6][2] = {{-16, -16}, {-16, -8}, {-8, -8}, {-16, -16}, {-8, -8}, {-8, -16}};
  Vertex quad[6];
  for (int i = 0; i < 6; ++i) quad[i] = {kCorners[i][0], kCorners[i][1], 0, 0, 4, 4, 0, 0, 0, 0, kRect, 1, 0, 0};
  GLuint buffer = 0;
  gl::GenBuffers(1, &buffer);
  gl::BindBuffer(GL_ARRAY_BUFFER, buffer);
  gl::BufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
  const GLuint vao = MakeVertexArray(buffer);
  gl::Disable(GL_DEPTH_TEST);
  gl::Enable(GL_BLEND);
  gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  anyFamily_->shader.Use();
  const Mat4 projection = Mat4::Ortho(0, 64, 0, 64);
  gl::UniformMatrix4fv(anyFamily_->projection, 1, GL_FALSE, projection.m);
  gl::Uniform1i(anyFamily_->atlas, 0);
  gl::ActiveTexture(GL_TEXTURE0);
  gl::BindTexture(GL_TEXTURE_2D, font_.texture());
  gl::BindVertexArray(vao);
  gl::DrawArrays(GL_TRIANGLES, 0, 6);
  gl::Finish();
  gl::BindVertexArray(0);
  gl::DeleteVertexArrays(1, &vao);
  gl::DeleteBuffers(1, &buffer);
}

void UiRenderer::Submit(int width, int height) {
  if (vertices_.empty()) return;
  rehearsal_.Wait();
  gl::Disable(GL_DEPTH_TEST);
  gl::Enable(GL_BLEND);
  gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  Mat4 projection = Mat4::Ortho(0, static_cast<float>(width), 0, static_cast<float>(height));
  auto setUniforms = [&projection](const Program& p) {
    if (!p.shader.id()) return;
    p.shader.Use();
    gl::UniformMatrix4fv(p.projection, 1, GL_FALSE, projection.m);
    gl::Uniform1i(p.atlas, 0);
  };
  if (anyFamily_) setUniforms(*anyFamily_);
  else std::for_each(programs_.begin(), programs_.end(), setUniforms);
  gl::ActiveTexture(GL_TEXTURE0);
  gl::BindTexture(GL_TEXTURE_2D, font_.texture());
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
  drawn_.clear();
  for (Run& r : runs_) {
    r.first = drawn_.size();
    for (int q = r.firstQuad; q >= 0; q = quads_[static_cast<size_t>(q)].next) {
      const auto from = vertices_.begin() + static_cast<std::ptrdiff_t>(q) * 6;
      drawn_.insert(drawn_.end(), from, from + 6);
    }
  }
  const size_t bytes = drawn_.size() * sizeof(Vertex);
  // The buffer only grows, so a steady frame re-uses it without reallocating.
  if (bytes > vboCapacity_) {
    vboCapacity_ = std::max(bytes, drawn_.capacity() * sizeof(Vertex));
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboCapacity_), nullptr, GL_STREAM_DRAW);
  }
  gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), drawn_.data());
  int current = -1;
  for (const Run& r : runs_) {
    if (r.program != current) ProgramAt(r.program).shader.Use();
    current = r.program;
    gl::DrawArrays(GL_TRIANGLES, static_cast<GLint>(r.first), static_cast<GLsizei>(r.count));
  }
  gl::BindVertexArray(0);
  gl::Disable(GL_BLEND);
  gl::Enable(GL_DEPTH_TEST);
}

}  // namespace frontend
