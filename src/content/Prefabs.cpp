#include "content/Prefabs.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

#include "boosters/Booster.h"
#include "boosters/BoosterAura.h"
#include "boosters/BoosterEffects.h"
#include "boosters/BoosterVisualEffect.h"
#include "boosters/CoinLogic.h"
#include "boosters/PickUpItem.h"
#include "content/Palette.h"
#include "content/PrefabParts.h"
#include "level/BallAudio.h"
#include "level/BallController.h"
#include "level/BallHealth.h"
#include "level/BallSkin.h"
#include "level/CheckPoint.h"
#include "level/CheckpointManager.h"
#include "level/FinishTrigger.h"
#include "level/GhostBall.h"
#include "level/PhysObject.h"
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
// The kerb: taller than the ball's centre, so a ball meets its upright face and is never lifted by an edge
// below its middle; thick enough to read from the chase camera. Its collider stands on above it, higher than
// a grown ball's centre: a ball rubbing along the kerb or held into it finds no top edge to ride up and over.
constexpr float kKerbHeight = 0.55f, kKerbThickness = 0.3f, kKerbGuardHeight = 1.2f;
// Above the chase camera (4.5 over the ball's centre) with room for a ball coming down a ramp to the gate.
constexpr float kCheckpointBeamHeight = 6.5f;
constexpr const char* kSkinNames[] = {"skin/soccer", "skin/red", "skin/basketball", "skin/tennis", "skin/bowling"};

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
  coin.SetTag("Coin");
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
  root.SetTag("Life");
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

void BuildEdgeWarning(GameObject& root, float width) {
  GameObject& panel = Part(root, "Panel", MeshKind::Plane, "warning", {0, kDecalLift, 0},
                           {width, 1, width / kWarningAspect});
  panel.GetComponent<MeshRenderer>()->castShadows = false;
}

void BuildCheckPoint(GameObject& root, float width) {
  Box(root, {width, kGateHeight, 1}, {0, kGateHeight * 0.5f, 0}, true);
  // The beam spans the gate above the chase camera's height, so it never lies across the track ahead in the
  // picture (a hazard just past a gate stays in sight); from afar it shows above the horizon.
  GatePosts(root, width, "checkpoint", kCheckpointBeamHeight);
  Part(root, "Beam", MeshKind::RoundedBox, "checkpoint", {0, kCheckpointBeamHeight, 0}, {width + 0.6f, 0.3f, 0.3f});
  auto& point = root.AddComponent<::CheckPoint>();
  GameObject& spawn =
      Part(root, "Spawn", MeshKind::Cylinder, "checkpoint", {0, kBallRadius + 0.1f, 0}, {1.2f, 0.02f, 1.2f});
  spawn.GetComponent<MeshRenderer>()->castShadows = false;
  point.spawnPoint = &spawn;
  // The flash lies on the track: upright in the gate, it filled the view ahead as the ball went through.
  GameObject& flash =
      Part(root, "Flash", MeshKind::Box, "checkpoint/flash", {0, 0.02f, 0}, {width, 0.04f, 1.2f});
  flash.GetComponent<MeshRenderer>()->castShadows = false;
  flash.SetActive(false);
  point.pickUp = &flash;
  GameObject& lit = Part(root, "Lit", MeshKind::RoundedBox, "checkpoint/lit", {0, kCheckpointBeamHeight, 0},
                         {width + 0.7f, 0.35f, 0.35f});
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

const Template& EdgeWarning(float width) {
  return Cached(Key("EdgeWarning", {width}), [=](GameObject& root) { BuildEdgeWarning(root, width); });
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
