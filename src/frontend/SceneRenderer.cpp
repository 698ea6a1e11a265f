#include "frontend/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/FrontendView.h"
#include "frontend/Gl.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/Physics.h"
#include "platform/Rigidbody.h"
#include "platform/Time.h"

namespace frontend {
namespace {

// Lighting is worked out per vertex: the pieces are flat or finely curved, so it looks the same as per pixel
// and leaves the software rasteriser only a texture read and two mixes a pixel. Half-Lambert sun for soft
// arcade shading, hemisphere ambient from the sky's two colours, a small highlight; the fog distance is
// carried to the pixel so long pieces still melt into the sky evenly. A mesh's colours reach the pixel stage
// as flat outputs rather than its own uniforms: llvmpipe stores the whole pixel-stage state again (some 33 KB)
// with each draw that changes one of its uniforms, so per-mesh uniforms there cost a frame megabytes.
constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat4 uNormalMat;
uniform vec3 uLightDir;
uniform vec3 uSkyTop;
uniform vec3 uSkyBottom;
uniform vec3 uCamPos;
uniform vec3 uEmission;
uniform vec4 uColor;
out vec3 vLight;
out vec3 vAdd;
out float vDistance;
out vec2 vUv;
flat out vec4 vColor;
#ifdef TEXTURED
uniform vec3 uSecondary;
uniform vec2 uTiling;
flat out vec3 vSecondary;
#endif
void main() {
  vColor = uColor;
#ifdef TEXTURED
  vSecondary = uSecondary;
  vUv = aUv * uTiling;
#else
  vUv = aUv;
#endif
  vec4 world = uModel * vec4(aPos, 1.0);
  vec3 n = normalize(mat3(uNormalMat) * aNormal);
  float wrap = dot(n, uLightDir) * 0.5 + 0.5;
  vec3 sky = mix(uSkyBottom, uSkyTop, n.y * 0.5 + 0.5);
  vec3 ambient = mix(vec3(0.55), sky, 0.45);
  vec3 toEye = uCamPos - world.xyz;
  vDistance = length(toEye);
  float shine = pow(max(dot(n, normalize(toEye / max(vDistance, 1e-4) + uLightDir)), 0.0), 48.0) * 0.22;
  vLight = ambient * 0.55 + vec3(1.0, 0.97, 0.9) * wrap * wrap * 0.7;
  vAdd = vec3(shine) + uEmission;
  gl_Position = uViewProj * world;
}
)";

// High precision: the sky colours are shared with the vertex stage, and OpenGL ES wants a shared uniform
// declared alike in both.
constexpr const char* kLitFragment = R"(
precision highp float;
in vec3 vLight;
in vec3 vAdd;
in float vDistance;
in vec2 vUv;
flat in vec4 vColor;
#ifdef TEXTURED
flat in vec3 vSecondary;
#endif
uniform sampler2D uTex;
uniform vec3 uSkyBottom;
uniform vec2 uFog;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
  vec3 albedo = mix(vColor.rgb, vSecondary, texture(uTex, vUv).r);
#else
  vec3 albedo = vColor.rgb;
#endif
  float fog = smoothstep(uFog.x, uFog.y, vDistance);
  fragColor = vec4(mix(albedo * vLight + vAdd, uSkyBottom, fog), vColor.a);
}
)";

// The sky, the blob shadows and the particles are neither lit nor textured, so one program draws them all
// (uMode picks which): a software driver keeps each program's compiled tree in several copies, a megabyte or
// so a program. The sky's gradient is the meshes' sky grid at the far plane, coloured per corner:
// drawn after the solid pieces, it only shades the pixels they left uncovered. A blob's strength comes through
// the vertex stage for the same reason as the lit meshes' colours. Particles are quads facing the camera, their
// corner from the vertex number (a strip of four), so the only buffer is the instances' (ParticleRenderer).
// uMode's values, as the vertex stage below tests them.
constexpr int kBlobMode = 0, kSkyMode = 1, kParticleMode = 2;
constexpr const char* kUnlitVertex = R"(
// A blob: the plane's vertex (w 1), normal (unused) and texture place. A particle: its centre and size,
// colour, and shape and turn.
layout(location = 0) in vec4 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform int uMode;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uForward;
uniform vec3 uTop;
uniform vec3 uBottom;
uniform vec3 uDepths;
uniform float uTopY;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform float uAlpha;
out vec2 vLocal;
out vec4 vColor;
flat out int vShape;
void main() {
  if (uMode == 0) {
    vLocal = aUv * 2.0 - 1.0;
    vColor = vec4(0.05, 0.05, 0.12, uAlpha);
    vShape = 3;
    gl_Position = uViewProj * uModel * vec4(aPos.xyz, 1.0);
    return;
  }
  if (uMode == 2) {
    vec2 corner = vec2(gl_VertexID == 1 || gl_VertexID == 3 ? 1.0 : -1.0, gl_VertexID >= 2 ? 1.0 : -1.0);
    float c = cos(aUv.y), s = sin(aUv.y);
    vec2 turned = vec2(corner.x * c - corner.y * s, corner.x * s + corner.y * c);
    vec3 world = aPos.xyz + (uRight * turned.x + uUp * turned.y) * (aPos.w * 0.5);
    vLocal = corner;
    vColor = aColor;
    vShape = int(aUv.x + 0.5);
    gl_Position = uViewProj * vec4(world, 1.0);
    return;
  }
  vec2 p = aUv * 2.0 - 1.0;
  vec3 d = normalize(uForward + uRight * p.x + uUp * p.y);
  // The horizon is always the lower colour (the fog melts into it); the top of the picture always reaches the
  // upper one, even when the chase camera looks down and little of the sky is in view. Below the horizon the
  // sky deepens into the void under the track, so the light track stands out over it under every sky.
  vec3 above = mix(uBottom, uTop, smoothstep(-0.02, max(uTopY, 0.12), d.y));
  vColor = vec4(mix(above, uDepths, smoothstep(0.04, 0.4, -d.y)), 1.0);
  vLocal = vec2(0.0);
  vShape = 1;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Shapes: 0 a soft round spark (a bright core in a soft halo), 1 solid (a confetti square, the sky), 2 a thin
// ring, 3 a blob shadow.
constexpr const char* kUnlitFragment = R"(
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
  } else if (vShape == 3) {
    alpha = 1.0 - smoothstep(0.35, 1.0, r);
  } else {
    alpha = (1.0 - smoothstep(0.25, 1.0, r)) * 0.75 + (1.0 - step(0.3, r)) * 0.25;
  }
  vec3 core = vShape == 0 ? mix(vColor.rgb, vec3(1.0), (1.0 - smoothstep(0.0, 0.35, r)) * 0.6) : vColor.rgb;
  fragColor = vec4(core, vColor.a * alpha);
}
)";

// The void under the track: the sky's two colours blended and darkened by this much.
constexpr float kDepthsTopShare = 0.6f, kDepthsShade = 0.42f;

// The sun comes from above, behind the player's left shoulder, so shadows fall forward and right.
const Vec3 kLightDir = Vec3{-0.35f, 0.85f, -0.4f}.Normalized();
constexpr float kFogStart = 45.0f, kFogEnd = 160.0f;
// Pieces wider than this are track, not props: they get no blob under them.
constexpr float kMaxShadowCasterWidth = 4.0f;
constexpr float kShadowReach = 12.0f;
constexpr size_t kMaxShadows = 256;
// A piece whose size is below this share of the view's height is drawn with its plainer mesh.
constexpr float kFarShare = 0.05f;
// Pick-up flashes: one swell a period, to this much over their size.
constexpr float kFlashPeriod = 0.5f, kFlashGrowth = 0.8f;
// Meshes the queues hold from the start (a level shows a few hundred at a time); a bigger scene grows them.
constexpr size_t kQueuedAtStart = 1024;

const Material kDefaultSky{"sky/default", {0.35f, 0.62f, 0.95f, 1}, Color::Black(), {0.85f, 0.93f, 1.0f, 1}, ""};

void SetColor(int location, const Color& c) { gl::Uniform3f(location, c.r, c.g, c.b); }
void SetVec(int location, const Vec3& v) { gl::Uniform3f(location, v.x, v.y, v.z); }

Vec3 Inverse(const Vec3& s) {
  auto inv = [](float v) { return std::fabs(v) > 1e-6f ? 1.0f / v : 0.0f; };
  return {inv(s.x), inv(s.y), inv(s.z)};
}

// Length of the matrix's three axes: the object's drawn size along its own axes.
Vec3 AxisLengths(const Mat4& m) {
  return {Vec3{m.m[0], m.m[1], m.m[2]}.Magnitude(), Vec3{m.m[4], m.m[5], m.m[6]}.Magnitude(),
          Vec3{m.m[8], m.m[9], m.m[10]}.Magnitude()};
}

bool IsFlash(const Material& m) {
  constexpr std::string_view kSuffix = "/flash";
  return m.color.a < 1.0f && m.name.size() >= kSuffix.size() && m.name.ends_with(kSuffix);
}

float Determinant3(const Mat4& m) {
  const float* a = m.m;
  return a[0] * (a[5] * a[10] - a[6] * a[9]) - a[4] * (a[1] * a[10] - a[2] * a[9]) + a[8] * (a[1] * a[6] - a[2] * a[5]);
}

const Camera* MainCamera(const engine::WorldView& world) {
  for (const auto& o : world.Objects()) {
    if (!o->activeInHierarchy() || o->isBeingDestroyed() || !o->CompareTag("MainCamera")) continue;
    if (auto* c = o->GetComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
  }
  return nullptr;
}

}  // namespace

SceneRenderer::~SceneRenderer() {
  if (vbo_) gl::DeleteBuffers(1, &vbo_);
  if (ibo_) gl::DeleteBuffers(1, &ibo_);
  if (vao_) gl::DeleteVertexArrays(1, &vao_);
}

bool SceneRenderer::Lit::Build(const char* name, const char* defines) {
  if (!shader.Build(name, kLitVertex, kLitFragment, defines)) return false;
  viewProj = shader.Uniform("uViewProj");
  model = shader.Uniform("uModel");
  normalMat = shader.Uniform("uNormalMat");
  color = shader.Uniform("uColor");
  emission = shader.Uniform("uEmission");
  secondary = shader.Uniform("uSecondary");
  tiling = shader.Uniform("uTiling");
  tex = shader.Uniform("uTex");
  lightDir = shader.Uniform("uLightDir");
  skyTop = shader.Uniform("uSkyTop");
  skyBottom = shader.Uniform("uSkyBottom");
  camPos = shader.Uniform("uCamPos");
  fog = shader.Uniform("uFog");
  return true;
}

bool SceneRenderer::Init() {
  // The plain program waits for the warm-up: until then plain pieces borrow the textured one (DrawQueued).
  if (!textured_.Build("lit textured", "#define TEXTURED\n") ||
      !unlit_.Build("unlit", kUnlitVertex, kUnlitFragment))
    return false;
  particles_.Init(unlit_, kParticleMode);
  unlitMode_ = unlit_.Uniform("uMode");
  skyU_ = {unlit_.Uniform("uRight"),  unlit_.Uniform("uUp"),     unlit_.Uniform("uForward"), unlit_.Uniform("uTop"),
           unlit_.Uniform("uBottom"), unlit_.Uniform("uDepths"), unlit_.Uniform("uTopY")};
  shadowU_ = {unlit_.Uniform("uViewProj"), unlit_.Uniform("uModel"), unlit_.Uniform("uAlpha")};

  vao_ = MakeVertexArray(meshes_.vertices().data(), meshes_.vertices().size(), meshes_.indices().data(),
                         meshes_.indices().size(), vbo_, ibo_);
  meshes_.ReleaseGeometry();

  textures_.Init();
  shadows_.reserve(kMaxShadows);
  opaque_.reserve(kQueuedAtStart);
  transparent_.reserve(kQueuedAtStart);
  return true;
}

unsigned SceneRenderer::MakeVertexArray(const MeshVertex* vertices, size_t vertexCount, const uint32_t* indices,
                                        size_t indexCount, unsigned& vbo, unsigned& ibo) {
  GLuint vao = 0;
  gl::GenVertexArrays(1, &vao);
  gl::BindVertexArray(vao);
  gl::GenBuffers(1, &vbo);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(MeshVertex)), vertices,
                 GL_STATIC_DRAW);
  gl::GenBuffers(1, &ibo);
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(uint32_t)), indices,
                 GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  gl::EnableVertexAttribArray(0);
  gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, px)));
  gl::EnableVertexAttribArray(1);
  gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, nx)));
  gl::EnableVertexAttribArray(2);
  gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, u)));
  gl::BindVertexArray(0);
  return vao;
}

// As UiRenderer::Rehearsal, for the sky and the blob shadows: the first picture's last states. The sky's grid
// and the blobs share the program and the vertex layout, so the vertex stage's code (the dearer part) is built
// once for both, here, while the window's thread builds the lit pieces'.
std::packaged_task<void()> SceneRenderer::Rehearsal() {
  if (!unlit_.compiled()) return {};
  return rehearsal_.Task([this] { Rehearse(); });
}

void SceneRenderer::Rehearse() const {
  // A triangle wholly right of the picture, in a buffer of its own: the window's vertex array is not shared.
  const MeshVertex corners[3] = {{2, 0, 0, 0, 1, 0, 0, 0}, {3, 0, 0, 0, 1, 0, 1, 0}, {2, 1, 0, 0, 1, 0, 0, 1}};
  const uint32_t indices[3] = {0, 1, 2};
  unsigned vbo = 0, ibo = 0;
  const GLuint vao = MakeVertexArray(corners, 3, indices, 3, vbo, ibo);
  unlit_.Use();
  const Mat4 identity;
  gl::Uniform1i(unlitMode_, kBlobMode);
  gl::UniformMatrix4fv(shadowU_.viewProj, 1, GL_FALSE, identity.m);
  gl::UniformMatrix4fv(shadowU_.model, 1, GL_FALSE, identity.m);
  gl::Uniform1f(shadowU_.alpha, 0);
  gl::BindVertexArray(vao);
  // The sky's state (DrawSky), then the blobs'.
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthMask(GL_FALSE);
  gl::DepthFunc(GL_LEQUAL);
  gl::DrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
  gl::DepthFunc(GL_LESS);
  gl::Enable(GL_BLEND);
  gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gl::DrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
  gl::Finish();
  gl::BindVertexArray(0);
  gl::DeleteVertexArrays(1, &vao);
  const GLuint buffers[2] = {vbo, ibo};
  gl::DeleteBuffers(2, buffers);
}

Mat4 SceneRenderer::WorldMatrix(const GameObject& obj, const engine::WorldView& world, float fraction) const {
  const Transform& t = obj.transform();
  if (world.hasPhysics()) {
    if (auto* rb = obj.GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled() && !rb->isKinematic()) {
      Vec3 p;
      Quat q;
      if (world.InterpolatedPose(*rb, fraction, p, q)) return Mat4::Pose(p, q, t.lossyScale());
    }
  }
  Mat4 local = Mat4::Pose(t.localPosition(), t.localRotation(), t.localScale());
  if (const Transform* parent = t.parent()) return WorldMatrix(parent->gameObject(), world, fraction) * local;
  return local;
}

void SceneRenderer::DrawSky(const Material& sky, const Vec3& right, const Vec3& up, const Vec3& forward) {
  // The sky is every path's first unlit draw: from here on the program is this thread's.
  rehearsal_.Wait();
  gl::DepthMask(GL_FALSE);
  gl::DepthFunc(GL_LEQUAL);
  unlit_.Use();
  gl::Uniform1i(unlitMode_, kSkyMode);
  SetColor(skyU_.top, sky.color);
  SetColor(skyU_.bottom, sky.secondary);
  const Color depths = Color::Lerp(sky.secondary, sky.color, kDepthsTopShare);
  gl::Uniform3f(skyU_.depths, depths.r * kDepthsShade, depths.g * kDepthsShade, depths.b * kDepthsShade);
  SetVec(skyU_.right, right);
  SetVec(skyU_.up, up);
  SetVec(skyU_.forward, forward);
  gl::Uniform1f(skyU_.topY, (forward + up).Normalized().y);
  const MeshRange grid = meshes_.sky();
  gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(grid.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(grid.firstIndex) * sizeof(uint32_t)));
  gl::DepthFunc(GL_LESS);
  gl::DepthMask(GL_TRUE);
}

void SceneRenderer::DrawQueued(const Queued& q, const Lit*& current) {
  const Material& m = *q.renderer->material;
  const unsigned found = q.texture;
  // Until the warm-up has built the plain program's code, plain pieces go through the textured one with the
  // blank mask: the first picture then waits for one lit variant instead of two, and looks the same.
  const unsigned tex = found || plain_.shader.id() ? found : textures_.Blank();
  const Lit& lit = tex ? textured_ : plain_;
  if (current != &lit) {
    lit.shader.Use();
    current = &lit;
  }
  // Rotation with the inverse scale keeps normals upright on stretched boxes.
  Mat4 normalMat = q.model * Mat4::Pose({}, Quat::Identity(), Vec3::Scale(Inverse(q.scale), Inverse(q.scale)));
  gl::UniformMatrix4fv(lit.model, 1, GL_FALSE, q.model.m);
  gl::UniformMatrix4fv(lit.normalMat, 1, GL_FALSE, normalMat.m);
  gl::Uniform4f(lit.color, m.color.r, m.color.g, m.color.b, m.color.a * q.fade);
  SetColor(lit.emission, m.emission);
  if (tex) {
    SetColor(lit.secondary, found ? m.secondary : m.color);
    // A vertex-stage uniform: changing it per mesh costs the pixel stage nothing.
    gl::Uniform2f(lit.tiling, 1, found && m.tile > 0 ? q.scale.z / m.tile : 1);
    gl::BindTexture(GL_TEXTURE_2D, tex);
  }
  MeshRange r = meshes_.range(q.renderer->mesh, q.far);
  gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(r.firstIndex) * sizeof(uint32_t)));
  ++drawnMeshes_;
}

void SceneRenderer::SetView(const Lit& lit, const Mat4& viewProj, const Material& sky, const Vec3& camPos) {
  lit.shader.Use();
  gl::UniformMatrix4fv(lit.viewProj, 1, GL_FALSE, viewProj.m);
  SetVec(lit.lightDir, kLightDir);
  SetColor(lit.skyTop, sky.color);
  SetColor(lit.skyBottom, sky.secondary);
  SetVec(lit.camPos, camPos);
  gl::Uniform2f(lit.fog, kFogStart, kFogEnd);
  gl::Uniform1i(lit.tex, 0);
}

// Software drivers (SwiftShader in the browser, llvmpipe) compile a program's machine code for each draw
// state at the state's first draw: the first see-through glow and the first burst of particles each held a
// frame up by 50 ms or more in play. A small box at the picture's centre in each of those states, in the
// order Draw goes through them, moves that work before the first frame.
void SceneRenderer::WarmUp(int width, int height) {
  if (plain_.shader.id()) return;
  // A driver that refuses the plain program (the reason is logged) keeps drawing plain pieces textured.
  plain_.Build("lit", "");
  gl::Viewport(0, 0, width, height);
  gl::Enable(GL_DEPTH_TEST);
  gl::BindVertexArray(vao_);
  gl::ActiveTexture(GL_TEXTURE0);
  gl::BindTexture(GL_TEXTURE_2D, textures_.Any());
  const Mat4 viewProj;
  const Mat4 model = Mat4::Pose({}, Quat::Euler(30, 30, 0), Vec3::One() * 0.1f);
  const MeshRange box = meshes_.range(MeshKind::Box);
  auto drawBox = [&] {
    gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(box.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(static_cast<uintptr_t>(box.firstIndex) * sizeof(uint32_t)));
  };
  auto drawLit = [&](float alpha) {
    for (const Lit* lit : {&plain_, &textured_}) {
      if (!lit->shader.id()) continue;
      SetView(*lit, viewProj, kDefaultSky, {0, 0, -1});
      gl::UniformMatrix4fv(lit->model, 1, GL_FALSE, model.m);
      gl::UniformMatrix4fv(lit->normalMat, 1, GL_FALSE, model.m);
      gl::Uniform4f(lit->color, 1, 1, 1, alpha);
      gl::Uniform2f(lit->tiling, 1, 1);
      drawBox();
    }
  };
  gl::Enable(GL_CULL_FACE);
  gl::CullFace(GL_BACK);
  for (GLenum front : {GL_CW, GL_CCW}) {
    gl::FrontFace(front);
    drawLit(1);
  }
  gl::Disable(GL_CULL_FACE);
  DrawSky(kDefaultSky, Vec3::Right(), Vec3::Up(), Vec3::Forward());
  gl::Enable(GL_BLEND);
  gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gl::DepthMask(GL_FALSE);
  unlit_.Use();
  gl::Uniform1i(unlitMode_, kBlobMode);
  gl::UniformMatrix4fv(shadowU_.viewProj, 1, GL_FALSE, viewProj.m);
  gl::UniformMatrix4fv(shadowU_.model, 1, GL_FALSE, model.m);
  gl::Uniform1f(shadowU_.alpha, 0.5f);
  drawBox();
  drawLit(0.5f);
  gl::DepthMask(GL_TRUE);
  gl::Disable(GL_BLEND);
  const engine::Particle spark;
  particles_.Draw({&spark, 1}, viewProj, Vec3::Right(), Vec3::Up());
  gl::BindVertexArray(0);
}

void SceneRenderer::QueueShadow(const GameObject& caster, const Mat4& model, const Vec3& extent,
                                const engine::WorldView& world) {
  if (shadows_.size() >= kMaxShadows) return;
  float width = std::max(extent.x, extent.z);
  if (width > kMaxShadowCasterWidth || width <= 0) return;
  // Cast from the piece's centre; when the ray meets the piece's own collider, go on from just below it.
  Vec3 from{model.m[12], model.m[13], model.m[14]};
  RaycastHit hit;
  float travelled = 0;
  for (int tries = 0; tries < 3; ++tries) {
    if (!world.Raycast(from, Vec3::Down(), hit, kShadowReach - travelled)) return;
    const Transform& hitObject = hit.collider->transform();
    if (&hitObject != &caster.transform() && !hitObject.IsChildOf(caster.transform())) break;
    travelled += hit.distance + 0.01f;
    from = hit.point + Vec3::Down() * 0.01f;
    if (tries == 2) return;
  }
  float height = std::max(travelled + hit.distance - extent.y * 0.5f, 0.0f);
  float nearness = 1.0f - Mathf::Clamp01(height / kShadowReach);
  float size = width * (1.6f + 0.6f * (1 - nearness));
  Vec3 n = hit.normal.SqrMagnitude() > 0 ? hit.normal : Vec3::Up();
  Quat tilt = Quat::LookRotation(Vec3::ProjectOnPlane(Vec3::Forward(), n).Normalized(), n);
  shadows_.push_back({Mat4::Pose(hit.point + n * 0.015f, tilt, {size, 1, size}), 0.55f * nearness * nearness});
}

// An object draws one mesh at most, so queues as long as the scene has objects never fill up. The count only
// passes its high mark when objects are made (a level load, a burst of spawns), so frames in play never grow
// them; growing by half again keeps the objects a level makes as it plays from growing them one by one.
void SceneRenderer::FitQueues(size_t objects) {
  if (objects <= opaque_.capacity()) return;
  const size_t room = objects + objects / 2;
  Log::Info("The draw queues grow from {0} to {1} meshes for a scene this big", opaque_.capacity(), room);
  opaque_.reserve(room);
  transparent_.reserve(room);
}

void SceneRenderer::Draw(const engine::WorldView& world, int width, int height) {
  drawnMeshes_ = 0;
  shadows_.clear();
  opaque_.clear();
  transparent_.clear();
  FitQueues(world.Objects().size());
  gl::Viewport(0, 0, width, height);
  gl::ClearColor(0, 0, 0, 1);
  gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gl::Enable(GL_DEPTH_TEST);
  gl::BindVertexArray(vao_);

  std::shared_ptr<Material> skyMaterial = RenderSettings::skybox();
  const Material& skyM = skyMaterial ? *skyMaterial : kDefaultSky;
  const Camera* cam = MainCamera(world);
  const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
  Vec3 camPos, right = Vec3::Right(), up = Vec3::Up(), forward = Vec3::Forward();
  float fov = 60, zNear = 0.3f, zFar = 1000;
  if (cam) {
    camPos = cam->transform().position();
    Quat q = cam->transform().rotation();
    right = q * Vec3::Right();
    up = q * Vec3::Up();
    forward = q * Vec3::Forward();
    fov = cam->fieldOfView;
    zNear = cam->nearClipPlane;
    zFar = cam->farClipPlane;
  }
  const float tanY = std::tan(fov * Mathf::Deg2Rad * 0.5f), tanX = tanY * aspect;
  if (!cam) {
    DrawSky(skyM, right * tanX, up * tanY, forward);
    gl::BindVertexArray(0);
    return;
  }

  const Quat camRot = cam->transform().rotation();
  const Mat4 view = Mat4::View(camPos, camRot);
  const Mat4 viewProj = Mat4::Perspective(fov, aspect, zNear, zFar) * view;
  const float fraction = world.stepFraction();

  // Pieces wholly outside the view, or past the fog where they would match the sky, cost nothing.
  for (const auto& o : world.Objects()) {
    if (!o->activeInHierarchy() || o->isBeingDestroyed()) continue;
    auto* mr = o->GetComponent<MeshRenderer>();
    // A fully clear material (an idle glow shell) would cost a whole blended pass for nothing.
    if (!mr || !mr->isActiveAndEnabled() || !mr->material || mr->material->color.a <= 0) continue;
    std::vector<Queued>& queue = mr->material->color.a < 1.0f ? transparent_ : opaque_;
    Mat4 model = WorldMatrix(*o, world, fraction) * Mat4::Pose({}, Quat::Identity(), mr->meshScale);
    Vec3 scale = AxisLengths(model);
    Vec3 c = view.TransformPoint({model.m[12], model.m[13], model.m[14]});
    float radius = 0.87f * std::max({scale.x, scale.y, scale.z});
    float depth = -c.z;
    if (depth < -radius || depth > kFogEnd + radius) continue;
    if (std::fabs(c.x) > depth * tanX + radius * 1.2f || std::fabs(c.y) > depth * tanY + radius * 1.2f) continue;
    const bool far = radius < depth * tanY * kFarShare;
    float fade = 1;
    if (IsFlash(*mr->material)) {
      // A flash swells from its own size and fades, over and over while it is shown.
      const float phase = std::fmod(Time::time(), kFlashPeriod) / kFlashPeriod;
      const float grow = 1 + phase * kFlashGrowth;
      model = model * Mat4::Pose({}, Quat::Identity(), Vec3::One() * grow);
      scale = scale * grow;
      fade = 1 - phase;
    }
    queue.push_back({mr, model, scale, depth, far, fade, textures_.Find(mr->material->texture)});
  }
  // Solid pieces go by texture (textured ones first: the track's surface is one of them and hides most of what
  // lies under it), each group near to far. A software driver stores the whole pixel-stage state, tens of
  // kilobytes, at every change of program or texture within a frame: pieces sorted by depth alone switched
  // between the plain and the textured program some twenty times a frame.
  std::sort(opaque_.begin(), opaque_.end(), [](const Queued& a, const Queued& b) {
    return a.texture != b.texture ? a.texture > b.texture : a.depth < b.depth;
  });
  std::sort(transparent_.begin(), transparent_.end(),
            [](const Queued& a, const Queued& b) { return a.depth > b.depth; });

  for (const Lit* lit : {&plain_, &textured_})
    if (lit->shader.id()) SetView(*lit, viewProj, skyM, camPos);
  gl::ActiveTexture(GL_TEXTURE0);
  const Lit* current = &textured_;

  // Solid meshes are closed, so their far sides are never seen: skipping them halves the triangles to fill.
  // The meshes wind clockwise seen from outside; a mirrored piece turns that round.
  gl::Enable(GL_CULL_FACE);
  gl::CullFace(GL_BACK);
  bool mirrored = false;
  gl::FrontFace(GL_CW);
  for (const Queued& q : opaque_) {
    if (bool m = Determinant3(q.model) < 0; m != mirrored) {
      mirrored = m;
      gl::FrontFace(m ? GL_CCW : GL_CW);
    }
    DrawQueued(q, current);
    const MeshRenderer& mr = *q.renderer;
    if (world.hasPhysics() && mr.castShadows && mr.mesh != MeshKind::Plane)
      QueueShadow(mr.gameObject(), q.model, q.scale, world);
  }
  gl::Disable(GL_CULL_FACE);
  gl::FrontFace(GL_CCW);
  DrawSky(skyM, right * tanX, up * tanY, forward);

  gl::Enable(GL_BLEND);
  gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gl::DepthMask(GL_FALSE);
  if (!shadows_.empty()) {
    unlit_.Use();
    gl::Uniform1i(unlitMode_, kBlobMode);
    gl::UniformMatrix4fv(shadowU_.viewProj, 1, GL_FALSE, viewProj.m);
    MeshRange plane = meshes_.range(MeshKind::Plane);
    for (const Shadow& s : shadows_) {
      gl::UniformMatrix4fv(shadowU_.model, 1, GL_FALSE, s.model.m);
      gl::Uniform1f(shadowU_.alpha, s.alpha);
      gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(plane.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(plane.firstIndex) * sizeof(uint32_t)));
    }
  }
  // Glows and other see-through pieces go last, over everything solid.
  current = nullptr;
  for (const Queued& q : transparent_) DrawQueued(q, current);
  gl::DepthMask(GL_TRUE);
  gl::Disable(GL_BLEND);
  particles_.Draw(world.particles(), viewProj, right, up);
  gl::BindVertexArray(0);
}

}  // namespace frontend
