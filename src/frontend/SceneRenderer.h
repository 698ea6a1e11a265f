#pragma once
// Draws the 3D scene of a World as the main camera sees it: the gradient sky, every shown mesh lit by a soft
// sun and the sky's ambient, fogged into the sky at a distance, and a soft contact shadow under the ball and
// the smaller pieces. Bodies are drawn between their last two physics poses so motion is smooth at any frame
// rate. Everything is made once in Init; drawing a frame allocates nothing.

#include <vector>

#include "frontend/Mat4.h"
#include "frontend/MeshLibrary.h"
#include "frontend/Shader.h"
#include "frontend/TextureLibrary.h"

class GameObject;
namespace engine { class World; class PhysicsSystem; }

namespace frontend {

class SceneRenderer {
 public:
  SceneRenderer() = default;
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
  ~SceneRenderer();

  // Needs the window's context current. False (logged) when a shader fails.
  bool Init();
  // Draws into the current framebuffer of `width` × `height` pixels.
  void Draw(const engine::World& world, int width, int height);
  // Meshes drawn in the last frame (for the overlay).
  int drawnMeshes() const { return drawnMeshes_; }

 private:
  struct Shadow {
    Mat4 model;
    float alpha;
  };
  // The object's world matrix; objects under a moving body follow the body's interpolated pose.
  Mat4 WorldMatrix(const GameObject& obj, const engine::PhysicsSystem* physics, float fraction) const;
  void DrawSky(const Vec3& right, const Vec3& up, const Vec3& forward);
  void QueueShadow(const GameObject& caster, const Mat4& model, const Vec3& extent, engine::PhysicsSystem& physics);

  Shader lit_, sky_, shadow_;
  struct {
    int viewProj, model, normalMat, color, emission, secondary, textured, tex, lightDir, skyTop, skyBottom, camPos,
        fog;
  } litU_{};
  struct {
    int right, up, forward, top, bottom, lightDir, topY;
  } skyU_{};
  struct {
    int viewProj, model, alpha;
  } shadowU_{};
  MeshLibrary meshes_;
  TextureLibrary textures_;
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0, emptyVao_ = 0;
  std::vector<Shadow> shadows_;
  // Transparent meshes wait until every solid one is drawn.
  std::vector<const GameObject*> transparent_;
  int drawnMeshes_ = 0;
};

}  // namespace frontend
