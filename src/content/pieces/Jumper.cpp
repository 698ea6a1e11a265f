// The jumper: a strip down the middle of the track that multiplies every push while the ball is on it.

#include "content/Prefabs.h"
#include "content/PrefabParts.h"
#include "content/TrackLayer.h"
#include "level/JumperTrack.h"
#include "level/JumperTrigger.h"

namespace content {
namespace prefabs {

const Template& JumperTrack(Vec3 size) {
  return Cached(Key("JumperTrack", {size.x, size.y, size.z}), [=](GameObject& root) {
    root.SetTag("Platform");
    BuildSlab(root, size, "jumper");
    root.AddComponent<::JumperTrack>();
    root.AddComponent<JumperTrigger>();
  });
}

}  // namespace prefabs

namespace pieces {

void LayJumper(TrackLayer& layer, const Piece& piece) {
  const float w = layer.trackWidth();
  layer.Slab(piece.length, 0, w);
  layer.Note(piece, layer.Place(prefabs::JumperTrack({w / 2, 0.2f, piece.length * 0.6f}), piece.length / 2));
  layer.Walk(piece.length, 0, TrackLayer::Half(w / 2));
  // The strip is a surface of its own: nothing is painted over it.
  layer.EndSurface();
}

}  // namespace pieces
}  // namespace content
