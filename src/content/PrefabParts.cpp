/*
 * Puts prefabs together in layers: a child object is made under its parent, given a mesh, and
 * then, only where something must touch it, a collider. The slab, rim and post builders are made
 * from those small helpers. A builder passed to the cache is stored in a template under its key.
 * The cache is the only state kept between calls.
 */
#include "content/PrefabParts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

#include "content/Palette.h"

namespace content::prefabs {
namespace {

// Longest collider along the track. Bullet's contact search loses precision far from a shape's centre, so a
// ball rolling along one very long box stops dead on nothing after some 50 units; long pieces get several.
constexpr float kMaxColliderLength = 20.0f;

}  // namespace

// The key alone decides which template comes back: when it is already known, `build` is dropped
// unused, so whatever changes the result must be part of the key. Map entries stay put as others
// are added, which keeps earlier references good. The builder outlives this call, so it must
// capture by value.
const Template& Cached(std::string key, std::function<void(GameObject&)> build) {
  static std::map<std::string, Template> cache;
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, Template{key, std::move(build)}).first;
  return it->second;
}

// Six significant digits go into the key, so sizes that differ only beyond those share one
// template.
std::string Key(const char* kind, std::initializer_list<float> sizes) {
  std::string key = kind;
  char part[24];
  for (float s : sizes) {
    std::snprintf(part, sizeof part, " %g", static_cast<double>(s));
    key += part;
  }
  return key;
}

// The scale goes on the renderer, not the transform, so colliders and children of the same object
// keep their own sizes.
MeshRenderer& Mesh(GameObject& obj, MeshKind kind, std::string_view material, Vec3 scale) {
  auto& mesh = obj.AddComponent<MeshRenderer>();
  mesh.mesh = kind;
  mesh.material = Palette::Get(material);
  mesh.meshScale = scale;
  return mesh;
}

GameObject& Child(GameObject& parent, std::string name, Vec3 localPosition, Quat localRotation) {
  GameObject& child = GameObject::Create(std::move(name), &parent.transform());
  child.transform().SetLocalPosition(localPosition);
  child.transform().SetLocalRotation(localRotation);
  return child;
}

GameObject& Part(GameObject& parent, std::string name, MeshKind kind, std::string_view material, Vec3 localPosition,
                 Vec3 scale, Quat localRotation) {
  GameObject& part = Child(parent, std::move(name), localPosition, localRotation);
  Mesh(part, kind, material, scale);
  return part;
}

BoxCollider& Box(GameObject& obj, Vec3 size, Vec3 center, bool trigger) {
  auto& box = obj.AddComponent<BoxCollider>();
  box.SetSize(size);
  box.SetCenter(center);
  box.SetTrigger(trigger);
  return box;
}

SphereCollider& Sphere(GameObject& obj, float radius, bool trigger) {
  auto& sphere = obj.AddComponent<SphereCollider>();
  sphere.SetRadius(radius);
  sphere.SetTrigger(trigger);
  return sphere;
}

int Segments(float length) { return std::max(1, static_cast<int>(std::ceil(length / kMaxColliderLength))); }

// For 45 units in 3 segments the centres are -15, 0 and 15.
float SegmentCentre(float length, int i, int n) { return -length * 0.5f + (static_cast<float>(i) + 0.5f) * length / n; }

// A slab 4 wide gets 0.2; the limits take over below 2.4 and above 6.
float RimWidth(float slabWidth) { return std::clamp(slabWidth * 0.05f, 0.12f, 0.3f); }

void Rim(GameObject& root, const char* name, float thickness, float width, float length, Vec3 outward, float reach,
         Vec3 centre) {
  // The rim stands 0.01 out from the side, 0.03 above the top and 0.01 below the bottom, so its
  // faces never coincide with the slab's and flicker. The rotation turns its length along the
  // side.
  const Vec3 at = centre + outward * (reach + 0.01f - width * 0.5f) + Vec3{0, -thickness * 0.5f + 0.01f, 0};
  GameObject& rim = Part(root, name, MeshKind::Box, "edge", at, {width, thickness + 0.04f, length},
                         Quat::LookRotation({outward.z, 0, -outward.x}));
  // Flush with the surface: no shadow of its own.
  rim.GetComponent<MeshRenderer>()->castShadows = false;
}

// Set the root's tag before calling this, since the segments copy it here.
void BuildSlab(GameObject& root, Vec3 size, std::string_view material) {
  // Square slabs meet their neighbours without notches; dark rims show where the track ends.
  Part(root, "Slab", MeshKind::Box, material, {0, -size.y * 0.5f, 0}, size);
  for (float side : {-1.0f, 1.0f})
    Rim(root, side < 0 ? "EdgeL" : "EdgeR", size.y, RimWidth(size.x), size.z, {side, 0, 0}, size.x * 0.5f);
  const int n = Segments(size.z);
  if (n == 1) {
    Box(root, size, {0, -size.y * 0.5f, 0});
    return;
  }
  for (int i = 0; i < n; ++i) {
    GameObject& segment = Child(root, "Segment" + std::to_string(i), {0, -size.y * 0.5f, SegmentCentre(size.z, i, n)});
    segment.SetTag(root.tag());
    Box(segment, {size.x, size.y, size.z / n}, Vec3::Zero());
  }
}

// At width 6 the post centres lie at 3.15, so their inner faces just meet the track's edge. They
// have no colliders.
void GatePosts(GameObject& root, float width, std::string_view material, float height) {
  const float half = width * 0.5f;
  for (float side : {-1.0f, 1.0f})
    Part(root, side < 0 ? "PostL" : "PostR", MeshKind::Cylinder, material, {side * (half + 0.15f), height * 0.5f, 0},
         {0.3f, height, 0.3f});
}

}  // namespace content::prefabs
