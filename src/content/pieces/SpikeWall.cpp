// The spiked wall: standing mid-piece across part of the track, or sliding side to side; the ball passes it in
// the lane beside it.

#include <algorithm>

#include "content/Prefabs.h"
#include "content/PrefabParts.h"
#include "content/TrackLayer.h"
#include "level/SpikeWall.h"

namespace content {
namespace prefabs {
namespace {

void BuildSpikeWall(GameObject& root, bool moving, float width, float travel, float speed) {
  constexpr float kHeight = 1.4f, kWall = 0.3f, kSpike = 0.45f;
  // A crown of spikes along the top gives the wall a jagged outline that reads as spikes from afar, where the
  // faces' spikes blur into a block; it stays inside the collider's height.
  constexpr float kCrown = 0.35f, kBody = kHeight - kCrown;
  // The collider takes in the spikes' tips: touching a tip is touching the wall.
  Box(root, {width, kHeight, kWall + 2 * kSpike}, {0, kHeight * 0.5f, 0});
  Part(root, "Wall", MeshKind::RoundedBox, "hazard", {0, kBody * 0.5f, 0}, {width, kBody, kWall});
  Part(root, "SpikesTop", MeshKind::Spikes, "spikes", {0, kBody + kCrown * 0.5f - 0.02f, 0}, {width, kCrown, kWall});
  // The spike mesh points along its own y; each row is turned to point out of one face of the wall.
  for (float face : {-1.0f, 1.0f})
    Part(root, face < 0 ? "SpikesBack" : "SpikesFront", MeshKind::Spikes, "spikes",
         {0, kBody * 0.5f, face * (kWall + kSpike) * 0.5f}, {width, kSpike, kBody * 0.9f},
         Quat::Euler(face * 90.0f, 0, 0));
  auto& wall = root.AddComponent<::SpikeWall>();
  wall.isStatic = !moving;
  wall.direction = ::SpikeWall::Direction::Right;
  wall.distance = travel;
  wall.speed = speed;
}

}  // namespace

const Template& SpikeWall(bool moving, float width, float travel, float speed) {
  return Cached(Key(moving ? "MovingSpikeWall" : "SpikeWall", {width, travel, speed}),
                [=](GameObject& root) { BuildSpikeWall(root, moving, width, travel, speed); });
}

}  // namespace prefabs

namespace pieces {

// The wall stands mid-piece; the line keeps to the wider lane beside it until well past it.
void LaySpikeWall(TrackLayer& layer, const Piece& piece) {
  const float w = layer.trackWidth();
  const GameObject& slab = layer.Slab(piece.length, 0, w);
  GameObject& spikes = layer.Place(prefabs::SpikeWall(piece.moving, piece.width, piece.travel, piece.speed),
                                   piece.length / 2, piece.offset);
  TrackHazard& wall = layer.Note(piece, spikes);
  wall.centre = slab.transform().position();
  wall.trackHalfWidth = w / 2;
  wall.wallHalfWidth = piece.width / 2;
  const float leftEdge = piece.offset - piece.width / 2;
  const float rightEdge = piece.offset + piece.travel + piece.width / 2;
  const float leftLane = leftEdge + w / 2;
  const float rightLane = w / 2 - rightEdge;
  const bool goLeft = leftLane >= rightLane;
  const float lane = goLeft ? (leftEdge - w / 2) / 2 : (rightEdge + w / 2) / 2;
  const float laneHalf = std::max((goLeft ? leftLane : rightLane) / 2 - prefabs::kBallRadius, 0.1f);
  layer.Walk(piece.length * 0.75f, 0, laneHalf, lane, lane, piece.length * 0.25f);
  layer.Walk(piece.length * 0.25f, 0, TrackLayer::Half(w), 0, 0);
}

}  // namespace pieces
}  // namespace content
