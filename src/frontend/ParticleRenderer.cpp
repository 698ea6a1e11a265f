#include "frontend/ParticleRenderer.h"

#include <cstddef>

#include "engine/FrontendView.h"
#include "frontend/Gl.h"

namespace frontend {
namespace {

// The quad's corner comes from the vertex number (a strip of four), so the only buffer is the instances'.
constexpr const char* kVertex = R"(
layout(location = 0) in vec4 aCentre;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aShape;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vLocal;
out vec4 vColor;
flat out int vShape;
void main() {
  vec2 corner = vec2(gl_VertexID == 1 || gl_VertexID == 3 ? 1.0 : -1.0, gl_VertexID >= 2 ? 1.0 : -1.0);
  float c = cos(aShape.y), s = sin(aShape.y);
  vec2 turned = vec2(corner.x * c - corner.y * s, corner.x * s + corner.y * c);
  vec3 world = aCentre.xyz + (uRight * turned.x + uUp * turned.y) * (aCentre.w * 0.5);
  vLocal = corner;
  vColor = aColor;
  vShape = int(aShape.x + 0.5);
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

constexpr const char* kFragment = R"(
precision mediump float;
in vec2 vLocal;
in vec4 vColor;
flat in int vShape;
out vec4 fragColor;
void main() {
  float r = length(vLocal);
  float alpha;
  if (vShape == 1) {
    alpha = 1.0;
  } else if (vShape == 2) {
    alpha = 1.0 - smoothstep(0.0, 0.12, abs(r - 0.85));
  } else {
    // A bright core in a soft halo.
    alpha = (1.0 - smoothstep(0.25, 1.0, r)) * 0.75 + (1.0 - step(0.3, r)) * 0.25;
  }
  vec3 core = vShape == 0 ? mix(vColor.rgb, vec3(1.0), (1.0 - smoothstep(0.0, 0.35, r)) * 0.6) : vColor.rgb;
  fragColor = vec4(core, vColor.a * alpha);
}
)";

}  // namespace

ParticleRenderer::~ParticleRenderer() {
  if (vbo_[0]) gl::DeleteBuffers(kBuffers, vbo_);
  if (vao_[0]) gl::DeleteVertexArrays(kBuffers, vao_);
}

bool ParticleRenderer::Init() {
  if (!shader_.Build("particles", kVertex, kFragment)) return false;
  viewProj_ = shader_.Uniform("uViewProj");
  right_ = shader_.Uniform("uRight");
  up_ = shader_.Uniform("uUp");
  instances_.reserve(engine::kParticleCapacity);
  gl::GenVertexArrays(kBuffers, vao_);
  gl::GenBuffers(kBuffers, vbo_);
  const auto stride = static_cast<GLsizei>(sizeof(Instance));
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
      gl::VertexAttribDivisor(i, 1);
    }
  }
  gl::BindVertexArray(0);
  return true;
}

void ParticleRenderer::Draw(std::span<const engine::Particle> particles, const Mat4& viewProj, const Vec3& camRight,
                            const Vec3& camUp) {
  drawn_ = 0;
  instances_.clear();
  for (const engine::Particle& p : particles) {
    // Particles fade over the last half of their life.
    const float t = p.Progress();
    const float fade = t < 0.5f ? 1.0f : 2.0f * (1.0f - t);
    instances_.push_back({p.position.x, p.position.y, p.position.z, p.Size(), p.color.r, p.color.g, p.color.b,
                          p.color.a * fade, static_cast<float>(p.shape), p.angle});
  }
  if (instances_.empty()) return;
  gl::Enable(GL_BLEND);
  gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gl::DepthMask(GL_FALSE);
  shader_.Use();
  gl::UniformMatrix4fv(viewProj_, 1, GL_FALSE, viewProj.m);
  gl::Uniform3f(right_, camRight.x, camRight.y, camRight.z);
  gl::Uniform3f(up_, camUp.x, camUp.y, camUp.z);
  turn_ = (turn_ + 1) % kBuffers;
  gl::BindVertexArray(vao_[turn_]);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo_[turn_]);
  gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                    instances_.data());
  gl::DrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(instances_.size()));
  gl::BindVertexArray(0);
  gl::DepthMask(GL_TRUE);
  gl::Disable(GL_BLEND);
  drawn_ = static_cast<int>(instances_.size());
}

}  // namespace frontend
