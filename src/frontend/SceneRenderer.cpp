#include "frontend/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/PhysicsSystem.h"
#include "engine/World.h"
#include "frontend/Gl.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/Physics.h"
#include "platform/Rigidbody.h"

namespace frontend {
namespace {

constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat4 uNormalMat;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPos, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(uNormalMat) * aNormal;
  vUv = aUv;
  gl_Position = uViewProj * world;
}
)";

// Half-Lambert sun for soft arcade shading, hemisphere ambient from the sky's two colours, a small highlight,
// then fog into the horizon colour so the far track melts into the sky.
constexpr const char* kLitFragment = R"(
precision mediump float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uSecondary;
uniform int uTextured;
uniform sampler2D uTex;
uniform vec3 uLightDir;
uniform vec3 uSkyTop;
uniform vec3 uSkyBottom;
uniform vec3 uCamPos;
uniform vec2 uFog;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  vec3 albedo = uColor.rgb;
  if (uTextured == 1) albedo = mix(albedo, uSecondary, texture(uTex, vUv).r);
  float wrap = dot(n, uLightDir) * 0.5 + 0.5;
  vec3 sky = mix(uSkyBottom, uSkyTop, n.y * 0.5 + 0.5);
  vec3 ambient = mix(vec3(0.55), sky, 0.45);
  vec3 toEye = normalize(uCamPos - vWorld);
  float shine = pow(max(dot(n, normalize(toEye + uLightDir)), 0.0), 48.0) * 0.22;
  vec3 c = albedo * (ambient * 0.55 + vec3(1.0, 0.97, 0.9) * wrap * wrap * 0.7) + shine + uEmission;
  float fog = smoothstep(uFog.x, uFog.y, length(vWorld - uCamPos));
  fragColor = vec4(mix(c, uSkyBottom, fog), uColor.a);
}
)";

// One triangle over the whole picture; each pixel's view direction picks its place in the gradient.
constexpr const char* kSkyVertex = R"(
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uForward;
out vec3 vDir;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vDir = uForward + uRight * p.x + uUp * p.y;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

constexpr const char* kSkyFragment = R"(
precision mediump float;
in vec3 vDir;
uniform vec3 uTop;
uniform vec3 uBottom;
uniform vec3 uLightDir;
uniform float uTopY;
out vec4 fragColor;
void main() {
  vec3 d = normalize(vDir);
  // The horizon is always the lower colour (the fog melts into it); the top of the picture always reaches the
  // upper one, even when the chase camera looks down and little of the sky is in view.
  float t = smoothstep(-0.02, max(uTopY, 0.12), d.y);
  vec3 c = mix(uBottom, uTop, t);
  c += vec3(1.0, 0.95, 0.8) * pow(max(dot(d, uLightDir), 0.0), 200.0) * 0.35;
  fragColor = vec4(c, 1.0);
}
)";

constexpr const char* kShadowFragment = R"(
precision mediump float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform float uAlpha;
out vec4 fragColor;
void main() {
  float r = length(vUv * 2.0 - 1.0);
  fragColor = vec4(0.05, 0.05, 0.12, uAlpha * (1.0 - smoothstep(0.35, 1.0, r)));
}
)";

// The sun comes from above, behind the player's left shoulder, so shadows fall forward and right.
const Vec3 kLightDir = Vec3{-0.35f, 0.85f, -0.4f}.Normalized();
constexpr float kFogStart = 45.0f, kFogEnd = 160.0f;
// Pieces wider than this are track, not props: they get no blob under them.
constexpr float kMaxShadowCasterWidth = 4.0f;
constexpr float kShadowReach = 12.0f;
constexpr size_t kMaxShadows = 256;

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

const Camera* MainCamera(const engine::World& world) {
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
  if (emptyVao_) gl::DeleteVertexArrays(1, &emptyVao_);
}

bool SceneRenderer::Init() {
  if (!lit_.Build("lit", kLitVertex, kLitFragment) || !sky_.Build("sky", kSkyVertex, kSkyFragment) ||
      !shadow_.Build("shadow", kLitVertex, kShadowFragment))
    return false;
  litU_ = {lit_.Uniform("uViewProj"), lit_.Uniform("uModel"),     lit_.Uniform("uNormalMat"),
           lit_.Uniform("uColor"),    lit_.Uniform("uEmission"),  lit_.Uniform("uSecondary"),
           lit_.Uniform("uTextured"), lit_.Uniform("uTex"),       lit_.Uniform("uLightDir"),
           lit_.Uniform("uSkyTop"),   lit_.Uniform("uSkyBottom"), lit_.Uniform("uCamPos"),
           lit_.Uniform("uFog")};
  skyU_ = {sky_.Uniform("uRight"), sky_.Uniform("uUp"),     sky_.Uniform("uForward"),
           sky_.Uniform("uTop"),   sky_.Uniform("uBottom"), sky_.Uniform("uLightDir"), sky_.Uniform("uTopY")};
  shadowU_ = {shadow_.Uniform("uViewProj"), shadow_.Uniform("uModel"), shadow_.Uniform("uAlpha")};

  gl::GenVertexArrays(1, &vao_);
  gl::BindVertexArray(vao_);
  gl::GenBuffers(1, &vbo_);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(meshes_.vertices().size() * sizeof(MeshVertex)),
                 meshes_.vertices().data(), GL_STATIC_DRAW);
  gl::GenBuffers(1, &ibo_);
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(meshes_.indices().size() * sizeof(uint32_t)),
                 meshes_.indices().data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  gl::EnableVertexAttribArray(0);
  gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, px)));
  gl::EnableVertexAttribArray(1);
  gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, nx)));
  gl::EnableVertexAttribArray(2);
  gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, u)));
  gl::BindVertexArray(0);
  gl::GenVertexArrays(1, &emptyVao_);

  textures_.Init();
  shadows_.reserve(kMaxShadows);
  transparent_.reserve(1024);
  return true;
}

Mat4 SceneRenderer::WorldMatrix(const GameObject& obj, const engine::PhysicsSystem* physics, float fraction) const {
  const Transform& t = obj.transform();
  if (physics) {
    if (auto* rb = obj.GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled() && !rb->isKinematic()) {
      Vec3 p;
      Quat q;
      if (physics->InterpolatedPose(*rb, fraction, p, q)) return Mat4::Pose(p, q, t.lossyScale());
    }
  }
  Mat4 local = Mat4::Pose(t.localPosition(), t.localRotation(), t.localScale());
  if (const Transform* parent = t.parent()) return WorldMatrix(parent->gameObject(), physics, fraction) * local;
  return local;
}

void SceneRenderer::DrawSky(const Vec3& right, const Vec3& up, const Vec3& forward) {
  gl::DepthMask(GL_FALSE);
  gl::Disable(GL_DEPTH_TEST);
  sky_.Use();
  SetVec(skyU_.right, right);
  SetVec(skyU_.up, up);
  SetVec(skyU_.forward, forward);
  SetVec(skyU_.lightDir, kLightDir);
  gl::Uniform1f(skyU_.topY, (forward + up).Normalized().y);
  gl::BindVertexArray(emptyVao_);
  gl::DrawArrays(GL_TRIANGLES, 0, 3);
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthMask(GL_TRUE);
}

void SceneRenderer::QueueShadow(const GameObject& caster, const Mat4& model, const Vec3& extent,
                                engine::PhysicsSystem& physics) {
  if (shadows_.size() >= kMaxShadows) return;
  float width = std::max(extent.x, extent.z);
  if (width > kMaxShadowCasterWidth || width <= 0) return;
  // Cast from the piece's centre; when the ray meets the piece's own collider, go on from just below it.
  Vec3 from{model.m[12], model.m[13], model.m[14]};
  RaycastHit hit;
  float travelled = 0;
  for (int tries = 0; tries < 3; ++tries) {
    if (!physics.Raycast(from, Vec3::Down(), hit, kShadowReach - travelled)) return;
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

void SceneRenderer::Draw(const engine::World& world, int width, int height) {
  drawnMeshes_ = 0;
  shadows_.clear();
  transparent_.clear();
  gl::Viewport(0, 0, width, height);
  gl::ClearColor(0, 0, 0, 1);
  gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gl::Disable(GL_CULL_FACE);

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
  float tanY = std::tan(fov * Mathf::Deg2Rad * 0.5f);
  sky_.Use();
  SetColor(skyU_.top, skyM.color);
  SetColor(skyU_.bottom, skyM.secondary);
  DrawSky(right * (tanY * aspect), up * tanY, forward);
  if (!cam) return;

  Quat camRot = cam->transform().rotation();
  Mat4 viewProj = Mat4::Perspective(fov, aspect, zNear, zFar) * Mat4::View(camPos, camRot);
  engine::PhysicsSystem* physics = world.GetSystem<engine::PhysicsSystem>();
  const float fraction = world.stepFraction();

  lit_.Use();
  gl::UniformMatrix4fv(litU_.viewProj, 1, GL_FALSE, viewProj.m);
  SetVec(litU_.lightDir, kLightDir);
  SetColor(litU_.skyTop, skyM.color);
  SetColor(litU_.skyBottom, skyM.secondary);
  SetVec(litU_.camPos, camPos);
  gl::Uniform2f(litU_.fog, kFogStart, kFogEnd);
  gl::Uniform1i(litU_.tex, 0);
  gl::ActiveTexture(GL_TEXTURE0);
  gl::BindVertexArray(vao_);

  const Mat4 view = Mat4::View(camPos, camRot);
  const float tanX = tanY * aspect;
  // Pieces wholly outside the view, or past the fog where they would match the sky, cost nothing.
  auto visible = [&](const Mat4& model, const Vec3& scale) {
    Vec3 c = view.TransformPoint({model.m[12], model.m[13], model.m[14]});
    float r = 0.87f * std::max({scale.x, scale.y, scale.z});
    float depth = -c.z;
    if (depth < -r || depth > kFogEnd + r) return false;
    return std::fabs(c.x) <= depth * tanX + r * 1.2f && std::fabs(c.y) <= depth * tanY + r * 1.2f;
  };

  auto drawMesh = [&](const MeshRenderer& mr, const Mat4& objectMatrix) {
    const Material& m = *mr.material;
    Mat4 model = objectMatrix * Mat4::Pose({}, Quat::Identity(), mr.meshScale);
    Vec3 scale = AxisLengths(model);
    if (!visible(model, scale)) return;
    // Rotation with the inverse scale keeps normals upright on stretched boxes.
    Mat4 normalMat = model * Mat4::Pose({}, Quat::Identity(), Vec3::Scale(Inverse(scale), Inverse(scale)));
    gl::UniformMatrix4fv(litU_.model, 1, GL_FALSE, model.m);
    gl::UniformMatrix4fv(litU_.normalMat, 1, GL_FALSE, normalMat.m);
    gl::Uniform4f(litU_.color, m.color.r, m.color.g, m.color.b, m.color.a);
    SetColor(litU_.emission, m.emission);
    SetColor(litU_.secondary, m.secondary);
    unsigned tex = textures_.Find(m.texture);
    gl::Uniform1i(litU_.textured, tex ? 1 : 0);
    if (tex) gl::BindTexture(GL_TEXTURE_2D, tex);
    MeshRange r = meshes_.range(mr.mesh);
    gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(static_cast<uintptr_t>(r.firstIndex) * sizeof(uint32_t)));
    ++drawnMeshes_;
    if (physics && mr.castShadows && mr.mesh != MeshKind::Plane && m.color.a >= 1.0f)
      QueueShadow(mr.gameObject(), model, scale, *physics);
  };

  for (const auto& o : world.Objects()) {
    if (!o->activeInHierarchy() || o->isBeingDestroyed()) continue;
    auto* mr = o->GetComponent<MeshRenderer>();
    if (!mr || !mr->isActiveAndEnabled() || !mr->material) continue;
    if (mr->material->color.a < 1.0f) {
      if (transparent_.size() < transparent_.capacity()) transparent_.push_back(o.get());
      continue;
    }
    drawMesh(*mr, WorldMatrix(*o, physics, fraction));
  }

  gl::Enable(GL_BLEND);
  gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gl::DepthMask(GL_FALSE);
  if (!shadows_.empty()) {
    shadow_.Use();
    gl::UniformMatrix4fv(shadowU_.viewProj, 1, GL_FALSE, viewProj.m);
    MeshRange plane = meshes_.range(MeshKind::Plane);
    for (const Shadow& s : shadows_) {
      gl::UniformMatrix4fv(shadowU_.model, 1, GL_FALSE, s.model.m);
      gl::Uniform1f(shadowU_.alpha, s.alpha);
      gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(plane.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(plane.firstIndex) * sizeof(uint32_t)));
    }
    lit_.Use();
  }
  // Glows and other see-through pieces go last, over everything solid, without hiding each other.
  for (const GameObject* o : transparent_)
    drawMesh(*o->GetComponent<MeshRenderer>(), WorldMatrix(*o, physics, fraction));
  gl::DepthMask(GL_TRUE);
  gl::Disable(GL_BLEND);
  gl::BindVertexArray(0);
}

}  // namespace frontend
