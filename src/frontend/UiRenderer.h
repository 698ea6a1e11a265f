#pragma once
// Draws every active canvas over the 3D scene: its images and labels in hierarchy order (later siblings on
// top), canvases by sort order. Widgets are made of images and labels, so buttons, toggles, sliders,
// drop-downs, scroll bars and the joystick are drawn through them; an operated widget's look (pressed,
// disabled...) tints its target graphic. Shapes and icons are drawn by code, text comes from the font atlas;
// everything goes out in one buffer a frame, drawn in runs of quads that share a shader. A quad may join an
// earlier run of its shader when it overlaps nothing drawn after that run, so every pixel still blends its
// quads in the order given while a screen takes a handful of runs instead of one per change of shape family
// (llvmpipe keeps a 33 KB copy of the pixel state for each run until the frame is drawn).
//
// Image sprite names:
//   ""                    a plain rectangle          "panel"   a rounded panel or button
//   "pill"                fully rounded ends         "circle"  a disc filling the rectangle
//   "glow"                a soft round glow with rays
//   icons, kept square and centred: "coin", "heart", "shield", "magnet", "chest", "gift", "gear", "pause",
//   "arrow_left", "arrow_right", "arrow_up", "arrow_down", "lock", "check", "play", "close", "ring" (a thin
//   circle, for countdowns and the joystick's base), "person", "finger", "star"
// An unknown name is drawn as a panel (and logged once).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frontend/FontAtlas.h"
#include "frontend/RehearsalGate.h"
#include "frontend/TextMeasure.h"
#include "frontend/Shader.h"
#include "platform/Material.h"
#include "platform/Math.h"
#include "platform/widgets/RectTransform.h"

class Canvas;
class GameObject;
class Image;
class Label;

namespace frontend {

struct FrameStats;

class UiRenderer {
 public:
  UiRenderer() = default;
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;
  ~UiRenderer();

  bool Init();
  // Draws the canvases, then the overlay when `overlay` is given, over a `width` × `height` picture, and
  // over everything a black cover of opacity `cover` (0 for none).
  void Draw(int width, int height, const FrameStats* overlay, float cover = 0);
  // One clear quad in each of its programs (see SceneRenderer::WarmUp), just after the first picture.
  void WarmUp(int width, int height);
  // At a launch without the split programs' binaries: a task to run in another context sharing this one's
  // objects, on another thread, before the first Draw (see the source for why). The first Draw waits for it,
  // run or dropped. None at a launch that found them kept.
  std::packaged_task<void()> Rehearsal();

  // The shape number the shader draws for a sprite name (exposed for tests); unknown names give the panel's.
  static int ShapeOf(const std::string& sprite);

 private:
  struct Vertex {
    float x, y;        // screen pixels
    float lx, ly;      // shape space (pixels from the centre) or atlas coordinates
    float hx, hy;      // half size of the shape in pixels
    float r, g, b, a;
    float shape, fill, fillMode, radius;
  };
  void Rehearse() const;
  void DrawTree(const GameObject& obj, float scale);
  void DrawImage(const Image& image, const RectTransform::Frame& f, float scale);
  void DrawLabel(const Label& label, const RectTransform::Frame& f, float scale);
  // Adds one quad given its four corners in screen pixels (bottom-left, top-left, top-right, bottom-right).
  void Quad(const Vec2 (&corners)[4], const Vec2 (&local)[4], Vec2 half, const Color& c, float shape, float fill,
            float fillMode, float radius);
  void Text(const char* text, size_t length, Vec2 origin, Vec2 axisX, Vec2 axisY, const Rect& box, int pixelSize,
            float unitsPerPixel, int alignment, bool bold, const Color& c);
  void DrawOverlay(const FrameStats& stats, int width, int height);
  void DrawCover(float cover, int width, int height);
  // A vertex array reading quads' vertices from `buffer`, in the current context.
  static unsigned MakeVertexArray(unsigned buffer);
  // Puts the frame's quads in runs, then draws them.
  void Submit(int width, int height);
  // The earliest run the last quad may join: one of its program after every run holding a quad it overlaps.
  void PlaceLast();

  // One program per family of shapes, each with its uniforms; quads of one family in a row make one run.
  static constexpr int kPrograms = 5;
  struct Program {
    Shader shader;
    int projection = -1, atlas = -1;
    // Whether a build was tried, for the programs built at their first quad.
    bool tried = false;
    // Builds the source for one family (FAMILY 3: every family) and finds its uniforms; false when it fails.
    // Without `compile`, only from the program's kept binary.
    bool Build(int family, int radial, bool compile = true);
  };
  // Builds the split programs the warm-up covers that are not built yet; false when one is not.
  bool BuildSplitPrograms(bool compile);
  // Bounds in screen pixels, widened by a pixel so quads that only touch count as overlapping.
  struct Box {
    float x0, y0, x1, y1;
    bool Overlaps(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
    void Add(const Box& o);
  };
  struct QueuedQuad {
    Box box;
    int program;
    // The next quad of its run, in the order given; -1 for the run's last.
    int next;
  };
  struct Run {
    int program;
    Box box;
    int firstQuad, lastQuad;
    size_t first, count;
  };
  // The split program for a quad, built now if it is not yet; -1 when it does not build.
  int SplitProgram(float shape, float fillMode);
  Program& ProgramAt(int index) { return index == kAnyFamily ? *anyFamily_ : programs_[static_cast<size_t>(index)]; }
  std::array<Program, kPrograms> programs_;
  // At a launch without the split programs' binaries, one program draws every family until WarmUp (FAMILY 3):
  // slower a pixel, but the first picture then waits for the driver to compile and build one interface program
  // instead of one per family shown. WarmUp builds the split programs and their code, and lets this one go.
  static constexpr int kAnyFamily = kPrograms;
  std::optional<Program> anyFamily_;
  bool warmedUp_ = false;
  // Until the rehearsal is done (or dropped) the one program is in use on its thread.
  RehearsalGate rehearsal_;
  std::vector<Run> runs_;
  FontAtlas font_;
  // Sizes larger text to its boxes, by the same measure as the interface dump; opened when first needed.
  std::optional<TextMeasure> measure_;
  unsigned vao_ = 0, vbo_ = 0;
  size_t vboCapacity_ = 0;
  // Vertices in the order given, and in the order drawn.
  std::vector<Vertex> vertices_, drawn_;
  std::vector<QueuedQuad> quads_;
  std::vector<Canvas*> canvases_;
  std::string lastUnknownSprite_;
};

}  // namespace frontend
