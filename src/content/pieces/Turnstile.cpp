// The turnstile: doors across the track that swing open for a grown or shielded ball.

#include <algorithm>
#include <string>

#include "content/Prefabs.h"
#include "content/PrefabParts.h"
#include "content/TrackLayer.h"
#include "level/TurniketLogic.h"
#include "platform/Animation.h"

namespace content {
namespace prefabs {
namespace {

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

}  // namespace

const Template& Turnstile(float width) {
  return Cached(Key("Turnstile", {width}), [=](GameObject& root) { BuildTurnstile(root, width); });
}

}  // namespace prefabs

namespace pieces {
namespace {

// The doors swing about this far either side of their posts.
constexpr float kTurnstileReach = 1.0f;

}  // namespace

void LayTurnstile(TrackLayer& layer, const Piece& piece) {
  const float w = layer.trackWidth();
  layer.Slab(piece.length, 0, w);
  layer.Note(piece, layer.Place(prefabs::Turnstile(w), piece.length / 2), kTurnstileReach);
  layer.Walk(piece.length, 0, TrackLayer::Half(w));
}

}  // namespace pieces
}  // namespace content
