#pragma once
// Draws the world's particles (engine::ParticleSystem) as quads facing the camera, every particle of the frame
// in one instanced draw: the per-particle data goes into a buffer sized for the whole pool at Init, so a frame
// allocates nothing. Frames take turns over three such buffers, so writing this frame's never waits for the
// driver to finish drawing the last one. Soft round sparks, spinning confetti squares and thin rings are drawn
// with the scene's unlit program; they blend over the scene, are hidden behind solid pieces and never hide each
// other.

#include <span>
#include <vector>


#include "frontend/Mat4.h"
#include "frontend/Shader.h"

namespace engine { struct Particle; }

namespace frontend {

class ParticleRenderer {
 public:
  ParticleRenderer() = default;
  ParticleRenderer(const ParticleRenderer&) = delete;
  ParticleRenderer& operator=(const ParticleRenderer&) = delete;
  ~ParticleRenderer();

  // Needs the window's context current; draws with the scene's unlit program, `mode` its uMode for particles.
  // The program must outlive this.
  void Init(const Shader& unlit, int mode);
  // Draws into the current framebuffer with depth testing on; leaves blending and the depth mask as it found
  // them off and on.
  void Draw(std::span<const engine::Particle> particles, const Mat4& viewProj, const Vec3& camRight, const Vec3& camUp);
  int drawnParticles() const { return drawn_; }

 private:
  struct Instance {
    float x, y, z, size;
    float r, g, b, a;
    float shape, angle;
  };
  const Shader* shader_ = nullptr;
  int mode_ = 0, modeUniform_ = -1, viewProj_ = -1, right_ = -1, up_ = -1;
  static constexpr int kBuffers = 3;
  unsigned vao_[kBuffers] = {}, vbo_[kBuffers] = {};
  int turn_ = 0;
  std::vector<Instance> instances_;
  int drawn_ = 0;
};

}  // namespace frontend
