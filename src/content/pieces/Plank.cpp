// The plank barricade: boards across the whole track that only a shielded ball breaks through.

#include <string>

#include "content/Prefabs.h"
#include "content/PrefabParts.h"
#include "content/TrackLayer.h"
#include "level/PlankLogic.h"
#include "platform/Rigidbody.h"

namespace content {
namespace prefabs {
namespace {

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

}  // namespace

const Template& Plank(float width) {
  return Cached(Key("Plank", {width}), [=](GameObject& root) { BuildPlank(root, width); });
}

}  // namespace prefabs

namespace pieces {

void LayPlank(TrackLayer& layer, const Piece& piece) {
  const float w = layer.trackWidth();
  layer.Slab(piece.length, 0, w);
  GameObject& plank = layer.Place(prefabs::Plank(w), piece.length / 2);
  // The boards' trigger reaches in front of them: the ball meets it that far out.
  const auto* box = plank.GetComponent<BoxCollider>();
  layer.Note(piece, plank, box ? box->size().z / 2 : 0.5f);
  layer.Walk(piece.length, 0, TrackLayer::Half(w));
}

}  // namespace pieces
}  // namespace content
