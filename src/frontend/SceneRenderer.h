#pragma once
// Draws the 3D scene of a World as the main camera sees it: the gradient sky (deepening below the horizon into
// a dark void under the track), every shown mesh lit by a soft
// sun and the sky's ambient, fogged into the sky at a distance, and a soft contact shadow under the ball and
// the smaller pieces. Bodies are drawn between their last two physics poses so motion is smooth at any frame
// rate. A see-through material named ".../flash" is a pick-up flash: it swells and fades twice a second while
// shown. The world's particles go last, in one draw. Everything is made once in Init; drawing a frame
// allocates nothing.

#include <vector>

#include "frontend/Mat4.h"
#include "frontend/MeshLibrary.h"
#include "frontend/RehearsalGate.h"
#include "frontend/ParticleRenderer.h"
#include "frontend/Shader.h"
#include "frontend/TextureLibrary.h"

class GameObject;
struct Material;
class MeshRenderer;
namespace engine { class WorldView; }

namespace frontend {

class SceneRenderer {
 public:
  SceneRenderer() = default;
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
  ~SceneRenderer();

  // The part of the set-up that needs no context (the meshes are built on construction; this paints the
  // textures), so it may run on another thread while the context comes up. Optional before Init.
  void Prepare() { textures_.Paint(); }
  // Needs the window's context current. False (logged) when a shader fails.
  bool Init();
  // Draws into the current framebuffer of `width` × `height` pixels.
  void Draw(const engine::WorldView& world, int width, int height);
  // One small draw in every state Draw uses, so the driver builds its code for them now rather than at their
  // first use in play. Leaves marks that the next Draw clears away.
  void WarmUp(int width, int height);
  // At a launch that compiled the unlit program: a task to run in another context sharing this one's objects,
  // on another thread, before the first Draw (see the source for why). Draw waits for it, run or dropped,
  // before its first unlit draw. None at a launch that found the program kept.
  std::packaged_task<void()> Rehearsal();
  // Meshes drawn in the last frame (for the overlay).
  int drawnMeshes() const { return drawnMeshes_; }
  int drawnParticles() const { return particles_.drawnParticles(); }

 private:
  struct Shadow {
    Mat4 model;
    float alpha;
  };
  // A mesh in view this frame, waiting for its turn.
  struct Queued {
    const MeshRenderer* renderer;
    Mat4 model;
    Vec3 scale;
    float depth;
    bool far;
    // Share of the material's opacity drawn.
    float fade;
    // The material's texture (0 for none).
    unsigned texture;
  };
  // The lit program in one variant (plain colour or textured) and its uniforms.
  struct Lit {
    Shader shader;
    int viewProj = -1, model = -1, normalMat = -1, color = -1, emission = -1, secondary = -1, tiling = -1, tex = -1,
        lightDir = -1, skyTop = -1, skyBottom = -1, camPos = -1, fog = -1;
    bool Build(const char* name, const char* defines);
  };
  // Uploads the meshes into new buffers and returns a vertex array reading them, in the current context.
  static unsigned MakeVertexArray(const MeshVertex* vertices, size_t vertexCount, const uint32_t* indices,
                                  size_t indexCount, unsigned& vbo, unsigned& ibo);
  // The object's world matrix; objects under a moving body follow the body's interpolated pose.
  Mat4 WorldMatrix(const GameObject& obj, const engine::WorldView& world, float fraction) const;
  void Rehearse() const;
  void DrawSky(const Material& sky, const Vec3& right, const Vec3& up, const Vec3& forward);
  void DrawQueued(const Queued& q, const Lit*& current);
  // The lit program's uniforms for a view, the same for every mesh of a frame.
  void SetView(const Lit& lit, const Mat4& viewProj, const Material& sky, const Vec3& camPos);
  // Makes room in both queues for a scene of this many objects.
  void FitQueues(size_t objects);
  void QueueShadow(const GameObject& caster, const Mat4& model, const Vec3& extent, const engine::WorldView& world);

  // The plain program is built by WarmUp; until it is, plain pieces borrow the textured one with a blank mask.
  Lit plain_, textured_;
  // The sky, the blob shadows and the particles, and the uniform that picks which.
  Shader unlit_;
  int unlitMode_ = -1;
  RehearsalGate rehearsal_;
  struct {
    int right, up, forward, top, bottom, depths, topY;
  } skyU_{};
  struct {
    int viewProj, model, alpha;
  } shadowU_{};
  MeshLibrary meshes_;
  TextureLibrary textures_;
  ParticleRenderer particles_;
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
  std::vector<Shadow> shadows_;
  // Solid meshes are drawn nearest first, so hidden pixels fail the depth test before they are shaded;
  // see-through ones wait until every solid one is drawn and go farthest first.
  std::vector<Queued> opaque_, transparent_;
  int drawnMeshes_ = 0;
};

}  // namespace frontend
