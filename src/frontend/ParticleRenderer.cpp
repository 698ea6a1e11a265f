/*
 * Packs the frame's particles into an array of per-instance floats, uploads it to the next buffer
 * in the rotation and draws it in one call. Init must run once before Draw, which relies on the
 * shader, uniform locations and vertex arrays it stores.
 */
#include "frontend/ParticleRenderer.h"

#include <cstddef>

#include "engine/FrontendView.h"
#include "frontend/Gl.h"

namespace frontend {

ParticleRenderer::~ParticleRenderer() {
  // The first handle speaks for all three, as Init generates them together. Without Init they are
  // zero and no GL function is called.
  if (vbo_[0]) gl::DeleteBuffers(kBuffers, vbo_);
  if (vao_[0]) gl::DeleteVertexArrays(kBuffers, vao_);
}

void ParticleRenderer::Init(const Shader& unlit, int mode) {
  shader_ = &unlit;
  mode_ = mode;
  modeUniform_ = unlit.Uniform("uMode");
  viewProj_ = unlit.Uniform("uViewProj");
  right_ = unlit.Uniform("uRight");
  up_ = unlit.Uniform("uUp");
  instances_.reserve(engine::kParticleCapacity);
  gl::GenVertexArrays(kBuffers, vao_);
  gl::GenBuffers(kBuffers, vbo_);
  const auto stride = static_cast<GLsizei>(sizeof(Instance));
  // Attributes 0, 1 and 2 are position with size, colour, and shape with angle. The offsets (0, 16
  // and 32 bytes) and the sizes must follow the layout of Instance.
  const size_t offsets[] = {offsetof(Instance, x), offsetof(Instance, r), offsetof(Instance, shape)};
  const int sizes[] = {4, 4, 2};
  for (int b = 0; b < kBuffers; ++b) {
    gl::BindVertexArray(vao_[b]);
    gl::BindBuffer(GL_ARRAY_BUFFER, vbo_[b]);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(engine::kParticleCapacity * sizeof(Instance)),
                   nullptr, GL_STREAM_DRAW);
    for (unsigned i = 0; i < 3; ++i) {
      gl::EnableVertexAttribArray(i);
      gl::VertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsets[i]));
      // Advances once per instance, so a quad's four corners read the same particle.
      gl::VertexAttribDivisor(i, 1);
    }
  }
  gl::BindVertexArray(0);
}

void ParticleRenderer::Draw(std::span<const engine::Particle> particles, const Mat4& viewProj, const Vec3& camRight,
                            const Vec3& camUp) {
  // Reset first, so a frame without particles reports zero despite the early return.
  drawn_ = 0;
  instances_.clear();
  for (const engine::Particle& p : particles) {
    // Particles fade over the last half of their life.
    const float t = p.Progress();
    // At t = 0.75 this gives 0.5, at t = 1 it gives 0.
    const float fade = t < 0.5f ? 1.0f : 2.0f * (1.0f - t);
    instances_.push_back({p.position.x, p.position.y, p.position.z, p.Size(), p.color.r, p.color.g, p.color.b,
                          p.color.a * fade, static_cast<float>(p.shape), p.angle});
  }
  if (instances_.empty()) return;
  gl::Enable(GL_BLEND);
  gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gl::DepthMask(GL_FALSE);
  shader_->Use();
  gl::Uniform1i(modeUniform_, mode_);
  gl::UniformMatrix4fv(viewProj_, 1, GL_FALSE, viewProj.m);
  gl::Uniform3f(right_, camRight.x, camRight.y, camRight.z);
  gl::Uniform3f(up_, camUp.x, camUp.y, camUp.z);
  turn_ = (turn_ + 1) % kBuffers;
  gl::BindVertexArray(vao_[turn_]);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo_[turn_]);
  // The storage is never grown here, so the span must hold at most kParticleCapacity particles.
  gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                    instances_.data());
  gl::DrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(instances_.size()));
  gl::BindVertexArray(0);
  gl::DepthMask(GL_TRUE);
  gl::Disable(GL_BLEND);
  drawn_ = static_cast<int>(instances_.size());
}

}  // namespace frontend
