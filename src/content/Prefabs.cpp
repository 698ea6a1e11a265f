#include "content/Prefabs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "boosters/Booster.h"
#include "boosters/BoosterAura.h"
#include "boosters/BoosterEffects.h"
#include "boosters/BoosterVisualEffect.h"
#include "boosters/CoinLogic.h"
#include "boosters/PickUpItem.h"
#include "content/Palette.h"
#include "level/BallAudio.h"
#include "level/BallController.h"
#include "level/BallHealth.h"
#include "level/BallSkin.h"
#include "level/CheckPoint.h"
#include "level/CheckpointManager.h"
#include "level/FinishTrigger.h"
#include "level/GhostBall.h"
#include "level/JumperTrack.h"
#include "level/JumperTrigger.h"
#include "level/PhysObject.h"
#include "level/PlankLogic.h"
#include "level/SpikeWall.h"
#include "level/TurniketLogic.h"
#include "platform/Animation.h"
#include "platform/Collider.h"
#include "platform/Log.h"
#include "platform/MeshRenderer.h"
#include "platform/Rigidbody.h"
#include "profile/BoosterKinds.h"

namespace content::prefabs {
namespace {

// Reach of the magnet around the ball, in ball units (it grows and shrinks with the ball).
constexpr float kMagnetRadius = 3.0f;
constexpr float kGateHeight = 3.0f;
constexpr float kRailRadius = 0.08f;
// Longest collider along the track. Bullet's contact search loses precision far from a shape's centre, so a
// ball rolling along one very long box stops dead on nothing after some 50 units; long pieces get several.
constexpr float kMaxColliderLength = 20.0f;
// The kerb: taller than the ball's centre, so a ball meets its upright face and is never lifted by an edge
// below its middle; thick enough to read from the chase camera. Its collider stands on above it, higher than
// a grown ball's centre: a ball rubbing along the kerb or held into it finds no top edge to ride up and over.
constexpr float kKerbHeight = 0.55f, kKerbThickness = 0.3f, kKerbGuardHeight = 1.2f;
// The chevrons lie this far above the surface: enough for the depth buffer at the camera's range, too
// little to see.
constexpr float kDecalLift = 0.012f;
constexpr const char* kSkinNames[] = {"skin/soccer", "skin/red", "skin/basketball", "skin/tennis", "skin/bowling"};

// Templates made for one set of sizes, kept for the whole run so every reference handed out stays valid.
const Template& Cached(std::string key, std::function<void(GameObject&)> build) {
  static std::map<std::string, Template> cache;
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, Template{key, std::move(build)}).first;
  return it->second;
}

std::string Key(const char* kind, std::initializer_list<float> sizes) {
  std::string key = kind;
  char part[24];
  for (float s : sizes) {
    std::snprintf(part, sizeof part, " %g", static_cast<double>(s));
    key += part;
  }
  return key;
}

MeshRenderer& Mesh(GameObject& obj, MeshKind kind, std::string_view material, Vec3 scale = Vec3::One()) {
  auto& mesh = obj.AddComponent<MeshRenderer>();
  mesh.mesh = kind;
  mesh.material = Palette::Get(material);
  mesh.meshScale = scale;
  return mesh;
}

GameObject& Child(GameObject& parent, std::string name, Vec3 localPosition, Quat localRotation = Quat::Identity()) {
  GameObject& child = GameObject::Create(std::move(name), &parent.transform());
  child.transform().SetLocalPosition(localPosition);
  child.transform().SetLocalRotation(localRotation);
  return child;
}

// A shaped part that only shows: `scale` sizes the unit mesh.
GameObject& Part(GameObject& parent, std::string name, MeshKind kind, std::string_view material, Vec3 localPosition,
                 Vec3 scale, Quat localRotation = Quat::Identity()) {
  GameObject& part = Child(parent, std::move(name), localPosition, localRotation);
  Mesh(part, kind, material, scale);
  return part;
}

BoxCollider& Box(GameObject& obj, Vec3 size, Vec3 center, bool trigger = false) {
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

// The two posts of a gate (checkpoint, turnstile), just outside the track.
void GatePosts(GameObject& root, float width, std::string_view material) {
  const float half = width * 0.5f;
  for (float side : {-1.0f, 1.0f})
    Part(root, side < 0 ? "PostL" : "PostR", MeshKind::Cylinder, material,
         {side * (half + 0.15f), kGateHeight * 0.5f, 0}, {0.3f, kGateHeight, 0.3f});
}

void BuildBall(GameObject& ball) {
  ball.SetTag("Player");
  Sphere(ball, kBallRadius, false).SetMaterial(BallMaterial());
  auto& body = ball.AddComponent<Rigidbody>();
  body.SetMaxAngularVelocity(kBallMaxSpin);
  // A touch of drag and a firmer spin drag: a ball let go coasts down in a few seconds instead of rolling on.
  body.SetDrag(0.1f);
  body.SetAngularDrag(1.2f);
  ball.AddComponent<BallController>();
  ball.AddComponent<BallHealth>();
  ball.AddComponent<BallAudio>();

  GameObject& magnet = Child(ball, "Magnet", Vec3::Zero());
  magnet.SetTag("Magnet");
  Sphere(magnet, kMagnetRadius, true);
  // Its own body keeps the sphere's overlaps off the ball, so it never takes boosters from afar.
  magnet.AddComponent<Rigidbody>().SetKinematic(true);
  magnet.SetActive(false);
  ball.AddComponent<BoosterEffects>().magnetSphere = &magnet;
  ball.AddComponent<BoosterAura>();

  GameObject& skins = Child(ball, "Skins", Vec3::Zero());
  auto& skin = skins.AddComponent<BallSkin>();
  for (const char* name : kSkinNames) {
    GameObject& model = Part(skins, name, MeshKind::Sphere, name, Vec3::Zero(), Vec3::One() * (2 * kBallRadius));
    model.SetActive(false);
    skin.skins.emplace_back(&model);
  }

  // A see-through shell around the skin takes the running booster's colour.
  GameObject& glow =
      Part(ball, "Glow", MeshKind::Sphere, "glow/none", Vec3::Zero(), Vec3::One() * (2.3f * kBallRadius));
  glow.GetComponent<MeshRenderer>()->castShadows = false;
  auto& effect = glow.AddComponent<BoosterVisualEffect>();
  const auto boosters = BoosterKinds();
  for (auto b = boosters.rbegin(); b != boosters.rend(); ++b)
    effect.effects.push_back(Palette::Get("glow/" + std::string(b->name)));
}

void BuildCoin(GameObject& coin) {
  Sphere(coin, 0.5f, true);
  auto& logic = coin.AddComponent<CoinLogic>();
  Part(coin, "Disc", MeshKind::Cylinder, "coin", Vec3::Zero(), {0.7f, 0.12f, 0.7f}, Quat::Euler(90, 0, 0));
  GameObject& flash = Part(coin, "Flash", MeshKind::Sphere, "coin/flash", Vec3::Zero(), Vec3::One() * 1.2f);
  flash.GetComponent<MeshRenderer>()->castShadows = false;
  flash.SetActive(false);
  logic.pickUpEffect = &flash;
  // The pick: the coin shrinks away while it flies into the ball.
  auto& anim = coin.AddComponent<Animation>();
  anim.AddState({"Coin_pick", 0.6f, false,
                 [](Transform& root, float t) { root.SetLocalScale(Vec3::One() * std::max(0.05f, 1.0f - t / 0.6f)); }});
  anim.playOnStart = "Coin_pick";
  anim.SetEnabled(false);
  logic.animator = &anim;
}

void BuildBooster(GameObject& root, const BoosterKind& kind) {
  root.SetTag("Booster");
  const std::string material = "booster/" + std::string(kind.name);
  Mesh(root, kind.mesh, material, Vec3::One() * 0.7f);
  Sphere(root, 0.6f, true);
  auto& booster = root.AddComponent<::Booster>();
  booster.type = kind.type;
  booster.duration = kind.seconds;
  GameObject& ring = Part(root, "Ring", MeshKind::Torus, material, Vec3::Zero(), {1.3f, 0.15f, 1.3f});
  ring.GetComponent<MeshRenderer>()->castShadows = false;
  booster.visuals.emplace_back(&ring);
}

void BuildLife(GameObject& root) {
  // The item sits on a child that holds its own trigger: hiding it once taken also ends the trigger, so
  // rolling back over the spot grants nothing more.
  GameObject& heart = Child(root, "Heart", Vec3::Zero());
  Mesh(heart, MeshKind::Sphere, "life", Vec3::One() * 0.7f);
  Part(heart, "Ring", MeshKind::Torus, "life", Vec3::Zero(), {1.2f, 0.12f, 1.2f});
  Sphere(heart, 0.6f, true);
  auto& item = heart.AddComponent<PickUpItem>();
  item.type = PickType::Life;
  item.visual = &heart;
}

void BuildSpikeWall(GameObject& root, bool moving, float width, float travel, float speed) {
  constexpr float kHeight = 1.4f, kWall = 0.3f, kSpike = 0.45f;
  // The collider takes in the spikes' tips: touching a tip is touching the wall.
  Box(root, {width, kHeight, kWall + 2 * kSpike}, {0, kHeight * 0.5f, 0});
  Part(root, "Wall", MeshKind::RoundedBox, "hazard", {0, kHeight * 0.5f, 0}, {width, kHeight, kWall});
  // The spike mesh points along its own y; each row is turned to point out of one face of the wall.
  for (float face : {-1.0f, 1.0f})
    Part(root, face < 0 ? "SpikesBack" : "SpikesFront", MeshKind::Spikes, "spikes",
         {0, kHeight * 0.5f, face * (kWall + kSpike) * 0.5f}, {width, kSpike, kHeight * 0.9f},
         Quat::Euler(face * 90.0f, 0, 0));
  auto& wall = root.AddComponent<::SpikeWall>();
  wall.isStatic = !moving;
  wall.direction = ::SpikeWall::Direction::Right;
  wall.distance = travel;
  wall.speed = speed;
}

void BuildPlank(GameObject& root, float width) {
  constexpr int kBoards = 3;
  constexpr float kBoardHeight = 0.35f, kGap = 0.1f, kDepth = 0.25f;
  const float top = kBoards * (kBoardHeight + kGap);
  // The trigger reaches a little in front of the boards so the ball meets it before it touches them.
  Box(root, {width, top, kDepth + 0.6f}, {0, top * 0.5f, 0}, true);
  auto& logic = root.AddComponent<PlankLogic>();
  for (int i = 0; i < kBoards; ++i) {
    const float y = kGap + kBoardHeight * 0.5f + i * (kBoardHeight + kGap);
    GameObject& board =
        Part(root, "Board" + std::to_string(i), MeshKind::Box, "plank", {0, y, 0}, {width, kBoardHeight, kDepth});
    Box(board, {width, kBoardHeight, kDepth}, Vec3::Zero());
    auto& body = board.AddComponent<Rigidbody>();
    body.SetMass(0.3f);
    body.SetKinematic(true);
    body.SetUseGravity(false);
    logic.parts.emplace_back(&body);
  }
}

void BuildTurnstile(GameObject& root, float width) {
  constexpr float kBarHeight = 1.0f, kBarDepth = 0.2f;
  const float half = width * 0.5f;
  // The trigger starts ahead of the doors, so a ball allowed through has them swinging before it arrives.
  Box(root, {width, kGateHeight, 1.6f}, {0, kGateHeight * 0.5f, -0.6f}, true);
  GatePosts(root, width, "turnstile");
  // Each door hangs on a post and swings forward to lie along the track's edge.
  for (float side : {-1.0f, 1.0f}) {
    GameObject& hinge = Child(root, side < 0 ? "DoorL" : "DoorR", {side * half, 0, 0});
    GameObject& bar = Part(hinge, "Bar", MeshKind::RoundedBox, "turnstile",
                           {-side * half * 0.5f, kBarHeight * 0.5f + 0.1f, 0}, {half, kBarHeight, kBarDepth});
    Box(bar, {half, kBarHeight, kBarDepth}, Vec3::Zero());
  }
  auto& anim = root.AddComponent<Animation>();
  anim.AddState({TurniketLogic::kOpenState, 0.35f, false, [](Transform& gate, float t) {
                   const float angle = 90.0f * std::min(1.0f, t / 0.35f);
                   for (Transform* child : gate.children()) {
                     const std::string& name = child->gameObject().name();
                     if (name == "DoorL")
                       child->SetLocalRotation(Quat::Euler(0, -angle, 0));
                     else if (name == "DoorR")
                       child->SetLocalRotation(Quat::Euler(0, angle, 0));
                   }
                 }});
  root.AddComponent<TurniketLogic>();
}

int Segments(float length) { return std::max(1, static_cast<int>(std::ceil(length / kMaxColliderLength))); }

// The centre along z of segment i of n over `length`.
float SegmentCentre(float length, int i, int n) { return -length * 0.5f + (static_cast<float>(i) + 0.5f) * length / n; }

// The rim along a slab's side: wide enough to read from the chase camera, never more than a fair share of a
// narrow piece.
float RimWidth(float slabWidth) { return std::clamp(slabWidth * 0.05f, 0.12f, 0.3f); }

// A rim `length` long on the side `outward` (a level unit vector) of a slab `thickness` deep, its outer face
// `reach` out from `centre` on the slab's top; it wraps the slab's side face too.
void Rim(GameObject& root, const char* name, float thickness, float width, float length, Vec3 outward, float reach,
         Vec3 centre = Vec3::Zero()) {
  const Vec3 at = centre + outward * (reach + 0.01f - width * 0.5f) + Vec3{0, -thickness * 0.5f + 0.01f, 0};
  GameObject& rim = Part(root, name, MeshKind::Box, "edge", at, {width, thickness + 0.04f, length},
                         Quat::LookRotation({outward.z, 0, -outward.x}));
  // Flush with the surface: no shadow of its own.
  rim.GetComponent<MeshRenderer>()->castShadows = false;
}

// A slab whose top face is at the origin. A long one keeps its colliders on children with the root's tag, since
// the rolling sound reads the tag of the collider touched.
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

// One straight kerb on a corner, on the corner's top: its face toward the track runs from `from` to `to`, the
// kerb itself lies on the side `outward` of that face, and it runs on past its ends by `before` and `after` to
// close the joints with its neighbours.
void Kerb(GameObject& root, const char* name, Vec3 from, Vec3 to, Vec3 outward, float before, float after) {
  const Vec3 along = (to - from).Normalized();
  const float length = (to - from).Magnitude() + before + after;
  const Vec3 middle = (from - along * before + to + along * after) * 0.5f;
  const Vec3 size{kKerbThickness, kKerbHeight, length};
  GameObject& kerb = Part(root, name, MeshKind::RoundedBox, "kerb",
                          middle + outward * (kKerbThickness * 0.5f) + Vec3{0, kKerbHeight * 0.5f, 0}, size,
                          Quat::LookRotation(along));
  kerb.SetTag("Kerb");
  kerb.GetComponent<MeshRenderer>()->castShadows = false;
  Box(kerb, {size.x, kKerbGuardHeight, size.z}, {0, (kKerbGuardHeight - kKerbHeight) * 0.5f, 0})
      .SetMaterial(KerbMaterial());
}

// Worked out across (x) and along the way in (a, from the corner's entry edge), then moved onto the origin at
// the corner square's centre.
void BuildCorner(GameObject& root, float width, bool right, bool kerbs) {
  root.SetTag("Platform");
  const float half = width * 0.5f, margin = kerbs ? kCornerPadMargin : 0.0f;
  // The outside of the turn: this side across, and the far side ahead.
  const float out = right ? -1.0f : 1.0f;
  auto at = [half](float x, float a) { return Vec3{x, 0, a - half}; };
  const Vec3 centre = at(out * margin * 0.5f, (width + margin) * 0.5f);
  const Vec3 size{width + margin, kSlabThickness, width + margin};
  Part(root, "Slab", MeshKind::Box, "corner", centre + Vec3{0, -kSlabThickness * 0.5f, 0}, size);
  Box(root, size, centre + Vec3{0, -kSlabThickness * 0.5f, 0});
  const float rim = RimWidth(width);
  Rim(root, "EdgeSide", kSlabThickness, rim, size.z, {out, 0, 0}, size.x * 0.5f, centre);
  Rim(root, "EdgeFar", kSlabThickness, rim, size.x, {0, 0, 1}, size.z * 0.5f, centre);
  if (!kerbs) return;

  // The kerb's face toward the track keeps `gap` clear of the track's edges, so a ball running along it still
  // has ground under it. Along the far side it slants gently back to the exit's edge, ending a kerb's
  // thickness short of the corner square: a ball sliding along it is turned back onto the track, not stopped.
  const float t = kKerbThickness, gap = margin - t, slant = std::min(3 * gap, 0.6f * width);
  const Vec3 start = at(out * (half + gap), 0), outer = at(out * (half + gap), width + gap);
  const Vec3 far = at(-out * (half - t - slant), width + gap), exit = at(-out * (half - t), width);
  auto outward = [out](Vec3 from, Vec3 to) {
    const Vec3 d = (to - from).Normalized();
    return Vec3{out * d.z, 0, -out * d.x};
  };
  Kerb(root, "KerbSide", start, outer, outward(start, outer), 0, t);
  Kerb(root, "KerbFar", outer, far, outward(outer, far), t, t);
  Kerb(root, "KerbOut", far, exit, outward(far, exit), 0, 0);
}

void BuildChevrons(GameObject& root, float width) {
  GameObject& panel = Part(root, "Panel", MeshKind::Plane, "chevrons", {0, kDecalLift, 0},
                           {width, 1, width / kChevronsAspect});
  panel.GetComponent<MeshRenderer>()->castShadows = false;
}

void BuildRails(GameObject& root, float length, float gauge) {
  root.SetTag("Rails");
  // Rails low enough that a ball of normal size rolls at the same height as on a platform.
  const float reach = kBallRadius + kRailRadius;
  const float halfGauge = gauge * 0.5f;
  const float y = kBallRadius - std::sqrt(std::max(0.0f, reach * reach - halfGauge * halfGauge));
  const int n = Segments(length);
  for (float side : {-1.0f, 1.0f}) {
    GameObject& rail = Part(root, side < 0 ? "RailL" : "RailR", MeshKind::Cylinder, "trim", {side * halfGauge, y, 0},
                            {2 * kRailRadius, length, 2 * kRailRadius}, Quat::Euler(90, 0, 0));
    rail.SetTag("Rails");
    for (int i = 0; i < n; ++i) {
      GameObject& segment = Child(rail, "Segment" + std::to_string(i), {0, SegmentCentre(length, i, n), 0});
      segment.SetTag("Rails");
      auto& capsule = segment.AddComponent<CapsuleCollider>();
      capsule.SetRadius(kRailRadius);
      capsule.SetHeight(std::max(length / n, 2 * kRailRadius));
      capsule.SetAxis(CapsuleCollider::Axis::Y);
    }
  }
  // A bed under the rails: the ball's ground test looks straight down between them and must find something,
  // and a shrunk ball sits on it rather than slipping through. A ball of normal size clears it.
  const float bedTop = -0.06f;
  for (int i = 0; i < n; ++i) {
    GameObject& bed = Part(root, "Bed" + std::to_string(i), MeshKind::Box, "rails/bed",
                           {0, bedTop - 0.05f, SegmentCentre(length, i, n)}, {gauge + 0.3f, 0.1f, length / n});
    bed.SetTag("Rails");
    Box(bed, {gauge + 0.3f, 0.1f, length / n}, Vec3::Zero());
  }
  const int ties = std::max(2, static_cast<int>(length / 1.5f));
  for (int i = 0; i < ties; ++i)
    Part(root, "Tie" + std::to_string(i), MeshKind::Box, "trim", {0, bedTop - 0.02f, SegmentCentre(length, i, ties)},
         {gauge + 0.6f, 0.08f, 0.25f});
}

void BuildCheckPoint(GameObject& root, float width) {
  Box(root, {width, kGateHeight, 1}, {0, kGateHeight * 0.5f, 0}, true);
  GatePosts(root, width, "checkpoint");
  Part(root, "Beam", MeshKind::RoundedBox, "checkpoint", {0, kGateHeight, 0}, {width + 0.6f, 0.3f, 0.3f});
  auto& point = root.AddComponent<::CheckPoint>();
  GameObject& spawn =
      Part(root, "Spawn", MeshKind::Cylinder, "checkpoint", {0, kBallRadius + 0.1f, 0}, {1.2f, 0.02f, 1.2f});
  spawn.GetComponent<MeshRenderer>()->castShadows = false;
  point.spawnPoint = &spawn;
  GameObject& flash = Part(root, "Flash", MeshKind::Torus, "checkpoint/flash", {0, kGateHeight * 0.5f, 0},
                           {width, 0.3f, kGateHeight}, Quat::Euler(90, 0, 0));
  flash.SetActive(false);
  point.pickUp = &flash;
  GameObject& lit =
      Part(root, "Lit", MeshKind::RoundedBox, "checkpoint/lit", {0, kGateHeight, 0}, {width + 0.7f, 0.35f, 0.35f});
  lit.SetActive(false);
  point.active = &lit;
}

void BuildFinish(GameObject& root, float width) {
  root.SetTag("Finish");
  Box(root, {width, kGateHeight, 1}, {0, kGateHeight * 0.5f, 0}, true);
  root.AddComponent<FinishTrigger>();
  Part(root, "Arch", MeshKind::Arch, "finish", {0, 0, 0}, {width + 0.8f, kGateHeight + 0.5f, 0.4f});
  Part(root, "Band", MeshKind::Box, "finish/band", {0, kGateHeight + 0.1f, 0}, {width * 0.8f, 0.4f, 0.45f});
}

void BuildBackstop(GameObject& root, float width) {
  const float half = width * 0.5f;
  Kerb(root, "Kerb", {-half, 0, -kKerbThickness}, {half, 0, -kKerbThickness}, {0, 0, 1}, 0, 0);
}

void BuildViewTrigger(GameObject& root, ViewType type, float width) {
  // Square, so it covers the corner of a bend whichever way the ball comes in.
  Box(root, {width, kGateHeight, width}, {0, kGateHeight * 0.5f, 0}, true);
  root.AddComponent<ChangeViewTrigger>().newView = type;
}

void BuildProp(GameObject& root) {
  Box(root, Vec3::One() * 0.8f, Vec3::Zero());
  root.AddComponent<Rigidbody>().SetMass(0.3f);
  root.AddComponent<PhysObject>();
  Mesh(root, MeshKind::RoundedBox, "prop", Vec3::One() * 0.8f);
}

}  // namespace

std::shared_ptr<PhysicMaterial> BallMaterial() {
  // Grippy, so a push below the grip rolls the ball and the spin limit holds its top speed.
  static const auto material = std::make_shared<PhysicMaterial>(PhysicMaterial{"Ball", 1.6f, 1.6f, 0.0f});
  return material;
}

std::shared_ptr<PhysicMaterial> KerbMaterial() {
  // Touching surfaces average their friction: this halves the ball's grip against the kerb, and no bounce.
  static const auto material = std::make_shared<PhysicMaterial>(PhysicMaterial{"Kerb", 0.0f, 0.0f, 0.0f});
  return material;
}

const Template& Ball() {
  static const Template t{"Ball", BuildBall};
  return t;
}

const Template& Ghost() {
  static const Template t{"Ghost", [](GameObject& ghost) {
                            auto& logic = ghost.AddComponent<GhostBall>();
                            // No collider and no body: the ghost only shows, so it never changes a run.
                            GameObject& body = Part(ghost, "Body", MeshKind::Sphere, "ghost", Vec3::Zero(),
                                                    Vec3::One() * (2 * kBallRadius));
                            body.GetComponent<MeshRenderer>()->castShadows = false;
                            body.SetActive(false);
                            logic.body = &body;
                          }};
  return t;
}

const Template& Coin() {
  static const Template t{"Coin", BuildCoin};
  return t;
}

const Template& Booster(PickType type) {
  const BoosterKind* kind = FindBooster(type);
  if (!kind) {
    Log::Error("No booster pick-up of type {0}: a Shield pick-up stands in", type);
    kind = FindBooster(PickType::Shield);
  }
  return Cached("Booster " + std::string(kind->name), [kind](GameObject& root) { BuildBooster(root, *kind); });
}

const Template& LifePickUp() {
  static const Template t{"LifePickUp", BuildLife};
  return t;
}

const Template& SpikeWall(bool moving, float width, float travel, float speed) {
  return Cached(Key(moving ? "MovingSpikeWall" : "SpikeWall", {width, travel, speed}),
                [=](GameObject& root) { BuildSpikeWall(root, moving, width, travel, speed); });
}

const Template& Plank(float width) {
  return Cached(Key("Plank", {width}), [=](GameObject& root) { BuildPlank(root, width); });
}

const Template& Turnstile(float width) {
  return Cached(Key("Turnstile", {width}), [=](GameObject& root) { BuildTurnstile(root, width); });
}

const Template& JumperTrack(Vec3 size) {
  return Cached(Key("JumperTrack", {size.x, size.y, size.z}), [=](GameObject& root) {
    root.SetTag("Platform");
    BuildSlab(root, size, "jumper");
    root.AddComponent<::JumperTrack>();
    root.AddComponent<JumperTrigger>();
  });
}

const Template& Rails(float length, float gauge) {
  return Cached(Key("Rails", {length, gauge}), [=](GameObject& root) { BuildRails(root, length, gauge); });
}

const Template& Platform(Vec3 size) {
  return Cached(Key("Platform", {size.x, size.y, size.z}), [=](GameObject& root) {
    root.SetTag("Platform");
    BuildSlab(root, size, "track");
  });
}

const Template& Corner(float width, bool right, bool kerbs) {
  return Cached(Key(right ? "CornerRight" : "CornerLeft", {width, kerbs ? 1.0f : 0.0f}),
                [=](GameObject& root) { BuildCorner(root, width, right, kerbs); });
}

const Template& Chevrons(float width) {
  return Cached(Key("Chevrons", {width}), [=](GameObject& root) { BuildChevrons(root, width); });
}

const Template& CheckPoint(float width) {
  return Cached(Key("CheckPoint", {width}), [=](GameObject& root) { BuildCheckPoint(root, width); });
}

const Template& Finish(float width) {
  return Cached(Key("Finish", {width}), [=](GameObject& root) { BuildFinish(root, width); });
}

const Template& Backstop(float width) {
  return Cached(Key("Backstop", {width}), [=](GameObject& root) { BuildBackstop(root, width); });
}

const Template& ViewTrigger(ViewType type, float width) {
  return Cached(Key(type == ViewType::Left ? "ViewTriggerLeft" : "ViewTriggerRight", {width}),
                [=](GameObject& root) { BuildViewTrigger(root, type, width); });
}

const Template& PhysProp() {
  static const Template t{"PhysProp", BuildProp};
  return t;
}

}  // namespace content::prefabs
