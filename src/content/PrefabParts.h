#pragma once
// The parts every prefab is put together from: shaped meshes, colliders, slabs with rims, gate posts, and the
// cache that hands out one template per set of sizes. The prefabs of the track's pieces (content/pieces/) and
// the rest of the game's prefabs (content/Prefabs.cpp) share them, so a piece looks and collides like the rest.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/MeshRenderer.h"

namespace content::prefabs {

// The height of a gate's posts and of its trigger (checkpoint, finish, turnstile).
inline constexpr float kGateHeight = 3.0f;
// Markings painted on the track (chevrons, a gap's warning) lie this far above the surface: enough for the
// depth buffer at the camera's range, too little to see.
inline constexpr float kDecalLift = 0.012f;

// Templates made for one set of sizes, kept for the whole run so every reference handed out stays valid.
const Template& Cached(std::string key, std::function<void(GameObject&)> build);
// The cache key (and template name) of `kind` made for `sizes`: "Plank 6".
std::string Key(const char* kind, std::initializer_list<float> sizes);

MeshRenderer& Mesh(GameObject& obj, MeshKind kind, std::string_view material, Vec3 scale = Vec3::One());
GameObject& Child(GameObject& parent, std::string name, Vec3 localPosition, Quat localRotation = Quat::Identity());
// A shaped part that only shows: `scale` sizes the unit mesh.
GameObject& Part(GameObject& parent, std::string name, MeshKind kind, std::string_view material, Vec3 localPosition,
                 Vec3 scale, Quat localRotation = Quat::Identity());
BoxCollider& Box(GameObject& obj, Vec3 size, Vec3 center, bool trigger = false);
SphereCollider& Sphere(GameObject& obj, float radius, bool trigger);

// How many colliders a piece `length` long along the track is split into.
int Segments(float length);
// The centre along z of segment i of n over `length`.
float SegmentCentre(float length, int i, int n);

// The rim along a slab's side: wide enough to read from the chase camera, never more than a fair share of a
// narrow piece.
float RimWidth(float slabWidth);
// A rim `length` long on the side `outward` (a level unit vector) of a slab `thickness` deep, its outer face
// `reach` out from `centre` on the slab's top; it wraps the slab's side face too.
void Rim(GameObject& root, const char* name, float thickness, float width, float length, Vec3 outward, float reach,
         Vec3 centre = Vec3::Zero());
// A slab whose top face is at the origin. A long one keeps its colliders on children with the root's tag, since
// the rolling sound reads the tag of the collider touched.
void BuildSlab(GameObject& root, Vec3 size, std::string_view material);
// The two posts of a gate (checkpoint, turnstile), `height` tall, just outside the track.
void GatePosts(GameObject& root, float width, std::string_view material, float height = kGateHeight);

}  // namespace content::prefabs
