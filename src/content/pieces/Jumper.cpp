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
    // The strip's top is the track's: drawn there too, the two flickered through each other from afar. Its
    // mesh alone sits a hair higher; what the ball rolls on stays level with the track.
    for (Transform* part : root.transform().children())
      if (part->gameObject().name() == "Slab") part->SetLocalPosition(part->localPosition() + Vec3{0, kDecalLift, 0});
    // Arrows down the strip, the universal look of a boost pad: they tell it from a plain green slab at a
    // glance. The chevrons' panel points along its own x, so it is turned to point down the track.
    const float arrows = size.z * 0.9f;
    Part(root, "Arrows", MeshKind::Plane, "jumper/arrows", {0, 2 * kDecalLift, 0},
         {arrows, 1, arrows / kChevronsAspect}, Quat::Euler(0, -90, 0))
        .GetComponent<MeshRenderer>()
        ->castShadows = false;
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
